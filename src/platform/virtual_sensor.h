#pragma once

#include <optional>
#include <set>
#include <utility>

#include "platform/input.h"

namespace ladle {

/// Stands in for the accelerometer and for two fingers on a machine that has neither.
class VirtualSensor {
 public:
  enum class Control { TiltLeft, TiltRight, Shake };
  enum class Source { Keyboard, Pointer };

  void hold(Control control, Source source, bool held);
  void releaseAll() { held_.clear(); }
  /// The reading of the next frame.
  Reading step();

  void pinch(double factor) { pinch_ = factor; }
  std::optional<double> takePinch() { return std::exchange(pinch_, std::nullopt); }

 private:
  bool isHeld(Control control) const;

  std::set<std::pair<Control, Source>> held_;
  double degrees_ = 0;  ///< positive to the left
  int shakeFramesLeft_ = 0;
  unsigned shakeFrame_ = 0;
  std::optional<double> pinch_;
};

}  // namespace ladle
