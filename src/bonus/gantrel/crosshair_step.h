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
  /// Shows the one hand: the tapping hand when a tap is due, the waiting hand between.
  void showHint();
  /// Keeps both hands on the aiming ring, turned over to reach down onto it while it is low on the board.
  void placeHands();
  /// Brings the tapping hand in when its finger will go down on a tap that is due, and fades it after its press.
  void showTap(Clip& tip);
  /// Keeps the aiming ring on the crossing, lit while a tap there would cut.
  void showSight();
  /// Whether a hand that starts now will press just as the tap it shows is due: a cut, or while the held line lies
  /// where the ingredient never goes, the tap that holds the moving line on it.
  bool tapDueAtPress() const;
  /// Where the ingredient's target corner will be after that many more moves; none if it picks a new place first.
  std::optional<Point> ingredientAfter(int moves) const;
  /// Whether the held line lies anywhere between the places the ingredient rolls to.
  bool heldGuideWhereFoodGoes() const;
  /// Whether the held line is the sideways one, whose place is measured along x.
  bool heldIsAcross() const;
  /// Whether the crossing lies within the width (along x) or the height of an ingredient whose corner is there.
  static bool within(Point crossing, Point food, bool alongX);
  void sweepAcross();
  void sweepUpDown();
  /// Where the up-and-down line, or the sideways one, stands at a phase of its sweep.
  double upDownAt(double phase) const;
  double acrossAt(double phase) const;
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
  double handsUpright_ = 1;  ///< the hands' height scale: 1 hanging below the ring, -1 turned over above it
  Clip* lastWaypoint_ = nullptr;
  std::vector<Ref<Clip>> waypoints_;
  Hooks hooks_;
};

}  // namespace ladle
