#pragma once

#include "display/clip.h"

namespace ladle {

/// The gauge over the burger's pan. Halfway it stops and lets the scene go on, for the patty is to be turned; at its
/// end the second side is done.
class PanGauge : public Clip {
 public:
  static constexpr int kFirstSide = 32;
  static constexpr int kSecondSide = 64;

  explicit PanGauge(const Seed& seed);
};

}  // namespace ladle
