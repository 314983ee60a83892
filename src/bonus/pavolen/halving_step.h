#pragma once

#include <optional>

#include "bonus/pavolen/knife_course.h"
#include "display/clip.h"
#include "display/tick_player.h"
#include "framework/game_step.h"

namespace ladle {

class BonusPlay;

/// The ice cream's halving step: a knife drifts and slowly turns over the board, homing on the cherry `kk` and on
/// points near it, never leaving the unseen space `reach` where the clip has one. The child turns it with `btnCCW` and
/// stabs with `btnCW`; a stab while the knife lies along the cherry's dotted line halves it, and the step clip shows
/// the next cherry. Once the last has been halved (`kk` is off the top of the screen), the clip plays on to its end,
/// and the step ends.
class HalvingStep : public IGameStep {
 public:
  static constexpr int kTicks = 7;
  /// How near the knife's edge must be to the cherry's middle.
  static constexpr int kReach = 35;
  /// How far from upright, or from level, the knife may lie.
  static constexpr int kTolerance = 15;
  static constexpr int kTurn = 15;
  /// A cherry above this has left the screen: none is left to halve.
  static constexpr double kGoneAbove = -250;

  explicit HalvingStep(BonusPlay& game) : game_(game) {}
  void play(Clip& main) override;
  void dispose() override;
  int singleTotalStep() const override { return kTicks; }

  /// Whether the knife at `knife` degrees lies along a cherry turned by `cherry` degrees, both in -180 to 180.
  static bool alongCherry(int knife, int cherry);
  /// Ticks until the knife at `knife` degrees lies along a cherry turned by `cherry`, drifting and, from tick
  /// `firstTap` on and then every `tapEvery` ticks (none if 0), turned by a tap; at most a half turn's drift.
  static int ticksIntoLine(int knife, int cherry, int firstTap, int tapEvery);
  /// The knife's turn once it has halved the cherry: snapped to the cherry's line.
  static int snapped(int knife, int cherry);

 private:
  void tick();
  void turn();
  void stab();
  void aim();
  void drift();
  void judge();
  /// Which one hand shows: tapping the stab button when the knife, left to itself, will lie along the cherry beneath
  /// it as the hand's finger comes down; tapping the turn button while the knife lies out of line and tapping brings
  /// it into line sooner than its drift would; otherwise hovering over the stab button without pressing (`hdWait`),
  /// so that the child waits for the knife there. Never two at once: the child follows the one hand.
  enum class Hint { none, stab, turn, wait };
  void showHint(Hint hint);
  /// The hand for this tick, from whether the knife lies along the cherry and the knife's and the cherry's turns;
  /// whether turning brings the knife into line sooner than waiting is worked out only when that decides it.
  Hint hintFor(bool aligned, int knifeTurn, int cherryTurn) const;
  /// Whether a child copying the turn hand, from now on, brings the knife into line sooner than its drift alone.
  bool turningSooner(int knife, int cherry) const;
  /// Whether a stab made as a child copies a tapping hand shown now, a moment from now, halves the cherry.
  bool stabWillHit() const;
  /// Whether the knife at `knife` lies within `radius` of the cherry's middle.
  bool nearCherry(Point knife, double radius) const;
  /// Where the knife aims when it goes back to the cherry: its middle, in whole units, as the step and the hint's
  /// forecast both take it.
  Point cherryAim() const;
  /// The board's space the knife keeps within, where the step has one.
  std::optional<Rect> reachZone() const;
  bool noCherryLeft() const;
  /// Whether the cherry is still seen on its way from the bowl to the board: no hand shows until it has landed, so
  /// that the child is not shown to turn or stab at a board with no cherry on it.
  bool cherryArriving() const;
  Clip* knife() const;
  Clip* cherry() const;
  void setKnifeTurn(double degrees);

  BonusPlay& game_;
  Ref<Clip> clip_;
  Point speed_;
  Point pull_;
  Hint shown_ = Hint::none;
  int aimCountdown_ = 0;
  int aimX_ = 0;
  int aimY_ = 0;
  TickPlayer settling_;  ///< the knife's slide onto the cherry it has just halved
  Hooks hooks_;
};

}  // namespace ladle
