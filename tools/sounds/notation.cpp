/*
 * Turns lines of text into notes timed in bars. Both readers first cut their text into steps of
 * equal share within a bar; a melody then maps each name straight to a key, while an accompaniment
 * lays a repeated pattern over chords and works out each key from the chord in force.
 */
#include "sounds/notation.h"

#include <cmath>
#include <iterator>
#include <regex>
#include <sstream>

#include "sounds/fields.h"

namespace ladle::sounds {
namespace {

constexpr int kOctave = 12;

const std::map<std::string, int> kLetters = {{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};

/// Keys of the General MIDI drum kit.
const std::map<std::string, int> kDrums = {
    {"kick", 36},  {"rim", 37},   {"clap", 39},   {"hat", 42},    {"tambourine", 54}, {"bongo", 60},  {"bongo2", 61},
    {"conga", 63}, {"block", 76}, {"block2", 77}, {"claves", 75}, {"triangle", 81},   {"shaker", 82}, {"sleigh", 83},
};

struct Step {
  double start, length;
  std::string name;
};

// An empty piece between two dividers is kept, but nothing follows a divider at the very end: "C
// |" gives one piece, and an empty text gives none.
std::vector<std::string> split(const std::string& text, char divider) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, divider);) pieces.push_back(piece);
  return pieces;
}

/// The steps of a line, rests included, with holds joined to what they hold.
std::vector<Step> readSteps(const std::string& line) {
  std::vector<Step> steps;
  double barStart = 0;
  for (const std::string& bar : split(line, '|')) {
    std::istringstream stream(bar);
    const std::vector<std::string> names(std::istream_iterator<std::string>(stream), {});
    const auto count = static_cast<double>(names.size());
    double place = 0;
    for (const std::string& name : names) {
      // A hold may reach over a bar line: in "C | - E" the C grows from 1 bar to 1.5, and E starts
      // at 1.5.
      if (name == "-" && !steps.empty()) {
        steps.back().length += 1 / count;
      } else {
        steps.push_back({barStart + place / count, 1 / count, name});
      }
      ++place;
    }
    // A bar with nothing in it takes no time, so a silent bar has to be written with a rest.
    if (!names.empty()) ++barStart;
  }
  if (steps.empty()) throw std::runtime_error("an empty line of music");
  return steps;
}

// Steps follow each other without gaps, so the end of the last one is the length of the line.
// Rounding removes the error that shares such as 1/3 add up to. The steps must not be empty, which
// `readSteps` sees to.
int barsOf(const std::vector<Step>& steps) {
  return static_cast<int>(std::lround(steps.back().start + steps.back().length));
}

std::vector<std::string> namesOf(const Step& step) {
  return step.name == "." ? std::vector<std::string>{} : split(step.name, '+');
}

/// Semitones above C of a match whose first groups are a letter and an accidental.
int pitchOf(const std::smatch& match) { return kLetters.at(match[1]) + (match[2] == "#") - (match[2] == "b"); }

// A name that is not wholly a note, such as "kick", is looked up as a drum. "Bb3" gives 11 - 1 +
// 12 * 4 = 58.
int keyOf(const std::string& name) {
  static const std::regex kNote("([A-G])([#b]?)([0-8])");
  std::smatch match;
  if (!std::regex_match(name, match, kNote)) return lookUp(kDrums, name, "note");
  return pitchOf(match) + kOctave * (std::stoi(match[3]) + 1);
}

int keyInChord(const std::string& chord, const std::string& degree, int lowestRoot) {
  static const std::regex kChord("([A-G])([#b]?)(m?)(7?)");
  std::smatch match;
  if (!std::regex_match(chord, match, kChord)) throw std::runtime_error("unknown chord '" + chord + "'");
  const int third = match[3] == "m" ? 3 : 4;
  const int seventh = match[4] == "7" ? 10 : kOctave;  // A plain chord doubles its root in place of a seventh.
  const std::map<std::string, int> degrees = {{"-5", -5},     {"1", 0},       {"3", third},           {"5", 7},
                                              {"7", seventh}, {"8", kOctave}, {"10", kOctave + third}};
  // Moves the root up from `lowestRoot` by 0 to 11 semitones. From G2, key 43, a C chord gives (0
  // - 7 + 24) % 12 = 5 and so key 48. The added octaves keep the left side of % from being
  // negative, which would give a negative remainder.
  const int root = lowestRoot + (pitchOf(match) - lowestRoot % kOctave + 2 * kOctave) % kOctave;
  return root + lookUp(degrees, degree, "degree");
}

// A start time summed from fractions may fall a hair short of a chord's end; the small allowance
// then still picks the next chord. A time past the end gets the last chord.
const std::string& chordAt(const std::vector<Step>& chords, double time) {
  constexpr double kRounding = 1e-6;
  for (const Step& chord : chords) {
    if (time + kRounding < chord.start + chord.length) return chord.name;
  }
  return chords.back().name;
}

}  // namespace

std::vector<Note> readMelody(const std::string& line) {
  std::vector<Note> notes;
  for (const Step& step : readSteps(line)) {
    for (const std::string& name : namesOf(step)) notes.push_back({step.start, step.length, keyOf(name)});
  }
  return notes;
}

std::vector<Note> readAccompaniment(const std::string& chords, const std::string& pattern,
                                    const std::string& lowestRoot) {
  const std::vector<Step> harmony = readSteps(chords), figure = readSteps(pattern);
  std::vector<Note> notes;
  // A two-bar pattern over three bars of chords starts at bars 0 and 2, and its second round is
  // cut off at bar 3. The pattern has at least one bar, since `readSteps` throws on an empty line,
  // so the loop always advances.
  for (int bar = 0; bar < barsOf(harmony); bar += barsOf(figure)) {
    for (const Step& step : figure) {
      const double start = bar + step.start;
      if (start >= barsOf(harmony)) break;
      for (const std::string& degree : namesOf(step)) {
        // The chord is chosen where the step starts and holds for its whole length, even if the
        // harmony changes meanwhile.
        notes.push_back({start, step.length, keyInChord(chordAt(harmony, start), degree, keyOf(lowestRoot))});
      }
    }
  }
  return notes;
}

}  // namespace ladle::sounds
