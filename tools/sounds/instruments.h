#pragma once

#include <fluidsynth.h>

#include <filesystem>
#include <memory>

#include "sounds/dice.h"
#include "sounds/fields.h"
#include "sounds/samples.h"

namespace ladle::sounds {

/// The sampled instruments of a General MIDI bank.
class Instruments {
 public:
  explicit Instruments(std::filesystem::path bank);

  /// Plays a layer's `notes`, or its `pattern` over its `chords`, with bars of the given seconds.
  Samples play(Fields& layer, double bar, Dice& dice) const;

 private:
  using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

  /// A fresh one for every line, so that no sound depends on what was rendered before it.
  Synth synthFor(const std::string& instrument) const;

  std::filesystem::path bank_;
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
};

}  // namespace ladle::sounds
