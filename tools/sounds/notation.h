#pragma once

#include <string>
#include <vector>

namespace ladle::sounds {

struct Note {
  double start;   ///< In bars from the beginning.
  double length;  ///< In bars.
  int key;        ///< The MIDI key; 60 is middle C.
};

/// Reads a line such as "C5 - E5+G5 . | kick clap". Bars are divided by "|", and the steps of a bar share it equally.
/// A step is a note, a drum or several joined by "+"; "-" holds the step before and "." is a rest.
std::vector<Note> readMelody(const std::string& line);

/// Plays a pattern such as "1 . 3+5+8 ." over chords such as "C | F G7 | Am", repeating it until they end. The
/// pattern's steps are degrees of the chord in force (1, 3, 5, 7, 8, 10, and -5 for the fifth below). Roots lie in the
/// octave from `lowestRoot` up.
std::vector<Note> readAccompaniment(const std::string& chords, const std::string& pattern,
                                    const std::string& lowestRoot);

}  // namespace ladle::sounds
