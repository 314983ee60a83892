#pragma once

#include <array>
#include <string_view>

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// The ice cream's stoning step: a cherry rolls round the dish, faster and slower, and the child presses the cherry
/// stoner (a press anywhere) as it passes under the stoner's ring. A jab in time stones it and the clip plays the
/// stoning; one out of time only jabs the air. Each stoned cherry makes the next roll faster; the fifth ends the step.
class StoningStep : public IGameStep {
 public:
  static constexpr int kCherries = 5;
  static constexpr int kCirclingFrame = 10;
  /// The circle's points: its whole circumference, a point a degree.
  static constexpr int kPoints = 360;
  /// Presses are not taken for this many ticks after a cherry comes, nor after one is stoned.
  static constexpr int kLock = 10;
  /// A jab stones the cherry up to this many points past the stoner's ring, or this many before it.
  static constexpr int kHitsAfter = 22;
  static constexpr int kHitsFrom = 331;

  explicit StoningStep(BonusPlay& game) : game_(game) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return kCherries; }

  /// The point of the cherry's way at `position`, in the step clip's coordinates.
  Point pointAt(int position) const { return way_[static_cast<std::size_t>(position)]; }
  int position() const { return position_; }

 private:
  void tick();
  void circle();
  void showHint();
  void press();
  /// Shows on the bowls and the saucer what stays of the cherries done so far.
  void showDone();
  // Sends a cherry on its hop from the place in the bowl that stands for the `nth` cherry.
  void showHop(std::string_view name, int nth);
  Clip* stick() const;

  BonusPlay& game_;
  Ref<Clip> clip_;
  std::array<Point, kPoints> way_{};
  int done_ = 0;
  int position_ = 0;
  int amplitude_ = 3;
  double phase_ = 0;
  bool wouldHit_ = false;
  int lock_ = kLock;
  Hooks hooks_;
};

}  // namespace ladle
