#pragma once

#include <optional>
#include <vector>

#include "display/clip.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// A hidden place on a crosshair step's board where the ingredient may roll to next.
class FlyPoint : public Clip {
 public:
  explicit FlyPoint(const Seed& seed) : Clip(seed) {}
};

/// The pizza's cutting steps: an ingredient rolls about the board while two lines sweep over it, one at a time.
/// Each press holds the sweeping line and frees the other; a press with the lines crossing on the ingredient cuts
/// it, and the step clip shows one more slice. The step ends on the clip's last frame.
class CrosshairStep : public IGameStep {
 public:
  /// How long the ingredient heads for one place before it picks another.
  enum class Pace { Wandering, Darting };

  CrosshairStep(BonusPlay& game, Pace pace) : game_(game), pace_(pace) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return kTicks; }

  static constexpr int kTicks = 6;
  static constexpr double kTargetWidth = 150;
  static constexpr double kTargetHeight = 120;

 private:
  void tick();
  void press();
  void cut();
  bool crossesIngredient() const;
  /// Where the two lines cross, in whole units as the cut measures them; none while a line is missing.
  std::optional<Point> crossingPoint() const;
  /// Whether the crossing lies within the ingredient's width (along x) or its height.
  bool reachesIngredient(Point crossing, bool alongX) const;
  void showHint();
  /// Keeps the aiming ring on the crossing, lit while a tap there would cut.
  void showSight();
  /// Whether the line that sweeps now will be over the ingredient after that many more sweeps.
  bool movingLineOnIngredientIn(int frames) const;
  void sweepAcross();
  void sweepUpDown();
  void moveIngredient();
  void chooseWaypoint();
  void collectWaypoints();
  bool markerResting() const;
  int interval() const;

  BonusPlay& game_;
  Pace pace_;
  Ref<Clip> clip_;
  int state_ = 0;  ///< 0: the up-and-down line sweeps; 1: the sideways one
  double phaseAcross_ = 0;
  double phaseUpDown_ = 0;
  double homeX_ = 0;
  double homeY_ = 0;
  int targetX_ = 0;
  int targetY_ = 0;
  int countdown_ = 0;
  Clip* lastWaypoint_ = nullptr;
  std::vector<Ref<Clip>> waypoints_;
  Hooks hooks_;
};

}  // namespace ladle
