#pragma once

#include <vector>

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// The pizza's frying step: after the pan heats up, the child carries slices from the board (`box`) into the free
/// places of the pan (`pan`), and taps each one that has fried golden to gather it onto the heap (`heap`). Only
/// one place shows its hand at a time (`hdTap` or `hdDrag`), so that the child sees the one thing to do next.
class PanStep : public IGameStep {
 public:
  static constexpr int kTicks = 11;
  /// The frame where the pan is hot and the slices may go in.
  static constexpr int kReady = 55;

  explicit PanStep(BonusPlay& game) : game_(game) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return kTicks; }

 private:
  struct Slice {
    Ref<Clip> clip;
    Point home;  ///< on the board, in the step clip's coordinates
  };

  void tick();
  void setUp();
  void showHints();
  void pickUp(Slice& slice);
  void drop();
  void pressPlace(Clip& place);

  BonusPlay& game_;
  Ref<Clip> clip_;
  bool setUp_ = false;
  Slice* carried_ = nullptr;
  int done_ = 0;
  std::vector<Slice> slices_;
  std::vector<Ref<Clip>> places_;
  Hooks hooks_;
  Hooks play_;
};

}  // namespace ladle
