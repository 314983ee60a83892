#pragma once

#include "display/clip.h"
#include "scenes/flow/scene_host.h"

namespace ladle {

/// Holds one step's scenes, a frame for each, and begins on the frame of the chosen dish. The scene is its child `mc`.
class StepHolder : public Clip, public TornDown {
 public:
  /// `step` is one of `steps::kCooking1` to `steps::kEating`.
  StepHolder(const Seed& seed, int step);

  /// The frame on which the holder of `step` begins, for the dish chosen.
  static int frameFor(int step);

  void distory() override;

 private:
  void start_dec();
};

}  // namespace ladle
