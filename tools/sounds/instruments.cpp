/*
 * Renders a line of notes to mono samples with FluidSynth. The notes become timed key events, and
 * play alternates between rendering up to an event and sending it, so the length of the sound so
 * far serves as the clock. A new synth is made for each line from settings shared by all.
 */
#include "sounds/instruments.h"

#include <algorithm>

#include "sounds/notation.h"

namespace ladle::sounds {
namespace {

struct Preset {
  int bank, program;
};

const std::map<std::string, Preset> kPresets = {
    {"piano", {0, 0}},        {"celesta", {0, 8}},  {"glockenspiel", {0, 9}}, {"music_box", {0, 10}},
    {"vibraphone", {0, 11}},  {"marimba", {0, 12}}, {"xylophone", {0, 13}},   {"accordion", {0, 21}},
    {"guitar", {0, 24}},      {"bass", {0, 32}},    {"pizzicato", {0, 45}},   {"harp", {0, 46}},
    {"strings", {0, 48}},     {"trumpet", {0, 56}}, {"tuba", {0, 58}},        {"bassoon", {0, 70}},
    {"clarinet", {0, 71}},    {"flute", {0, 73}},   {"ocarina", {0, 79}},     {"kalimba", {0, 108}},
    {"steel_drum", {0, 114}}, {"drums", {128, 0}},
};

constexpr int kChannel = 0;
constexpr double kTail = 2.5;  // seconds for the last note to die away

// The order of the fields is the order of sorting. At equal times velocity 0 comes first, so a key
// struck again at the moment it is let go sounds anew instead of being silenced at once.
struct KeyEvent {
  double time;   ///< Seconds.
  int velocity;  ///< 0 lets the key go.
  int key;

  auto operator<=>(const KeyEvent&) const = default;
};

/// Plays as a person would: leaning on the bar and the half bar, never twice alike, rolling chords by `strum`.
std::vector<KeyEvent> perform(const std::vector<Note>& notes, double bar, Fields& layer, Dice& dice) {
  const double legato = layer.number("legato", 0.9), strum = layer.number("strum", 0);
  std::vector<KeyEvent> events;
  double previous = -1, delay = 0;
  for (const Note& note : notes) {
    // Notes with the same start form a chord and must follow one another in the list. With a strum
    // of 0.02 the third note comes 0.04 seconds late.
    delay = note.start == previous ? delay + strum : 0;
    previous = note.start;
    const auto fallsOn = [&](int division) { return std::abs(std::remainder(note.start * division, 1)) < 1e-6; };
    // Starts are counted in bars, and the accents add up: about 91 on the bar, 86 on the half, 81
    // on a quarter and 76 elsewhere, give or take 4. That stays well inside MIDI's 1 to 127.
    const double velocity = 76 + 5 * fallsOn(1) + 5 * fallsOn(2) + 5 * fallsOn(4) + dice.within(4);
    events.push_back({note.start * bar + delay, static_cast<int>(velocity), note.key});
    // The release carries the same delay as the strike, so a rolled note keeps its length.
    events.push_back({(note.start + note.length * legato) * bar + delay, 0, note.key});
  }
  std::sort(events.begin(), events.end());
  return events;
}

// Does nothing when the sound already reaches that time; the max keeps the unsigned subtraction
// from wrapping. Both channels are added into one.
void recordUntil(double time, fluid_synth_t* synth, Samples& sound) {
  const std::size_t count = std::max(toSamples(time), sound.size()) - sound.size();
  if (count == 0) return;
  std::vector<float> left(count), right(count);
  fluid_synth_write_float(synth, static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
  for (std::size_t i = 0; i < count; ++i) sound.push_back(left[i] + right[i]);
}

}  // namespace

// Settings are made before any synth that reads them, and must outlive it. The sample rate has to
// match kRate, or counting samples would no longer tell the time.
Instruments::Instruments(std::filesystem::path bank)
    : bank_(std::move(bank)), settings_(new_fluid_settings(), delete_fluid_settings) {
  fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
  fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
  fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
}

Samples Instruments::play(Fields& layer, double bar, Dice& dice) const {
  const Synth synth = synthFor(layer.text("play"));
  // Only the keys of the chosen branch are asked for, so `notes` beside `chords` stays unasked.
  const std::vector<Note> notes =
      layer.has("chords") ? readAccompaniment(layer.text("chords"), layer.text("pattern"), layer.text("from"))
                          : readMelody(layer.text("notes"));
  Samples sound;
  for (const KeyEvent& event : perform(notes, bar, layer, dice)) {
    recordUntil(event.time, synth.get(), sound);
    // Velocity 0 counts as a release in MIDI, so this one call serves both kinds of event.
    fluid_synth_noteon(synth.get(), kChannel, event.key, event.velocity);
  }
  recordUntil(toSeconds(sound.size()) + kTail, synth.get(), sound);
  fadeEnds(sound, 0, kTail);
  return sound;
}

Instruments::Synth Instruments::synthFor(const std::string& instrument) const {
  const Preset preset = lookUp(kPresets, instrument, "instrument");
  Synth synth(new_fluid_synth(settings_.get()), delete_fluid_synth);
  const int font = std::filesystem::exists(bank_) ? fluid_synth_sfload(synth.get(), bank_.c_str(), 0) : FLUID_FAILED;
  if (font == FLUID_FAILED ||
      fluid_synth_program_select(synth.get(), kChannel, font, preset.bank, preset.program) == FLUID_FAILED) {
    throw std::runtime_error("no " + instrument + " in " + bank_.string() + "; is fluid-soundfont-gm installed?");
  }
  return synth;
}

}  // namespace ladle::sounds
