/*
 * Runs a shell game as a state machine stepped once per tick. Show lifts the cups, Cup and Ball
 * moves mix them, and Choose waits for a press, which leads either to FailShow and round again or
 * to ToTarget and Ended. The states share `timer_`: Show, Cup and Ball take 0 as the sign to
 * begin, count down and leave it at 0 for the next one. Cups move by trading homes, and `swirl`
 * then carries each clip towards its new home.
 */
#include "icecream/cups/spin_cups.h"

#include <algorithm>
#include <cmath>

#include "display/runtime.h"
#include "icecream/gm.h"
#include "platform/chance.h"

namespace ladle::icecream {
namespace {

constexpr int kShowTicks = 30;
constexpr int kSwapTicks = 30;
constexpr int kHopTicks = 22;
constexpr int kFailTicks = 15;
constexpr int kFlightTicks = 60;
constexpr int kFadeTicks = 30;
constexpr int kAimTicks = 45;  // the ball sets off for the target this long before the end
constexpr double kBgAlpha = 0.7;
constexpr double kSpin = 7;
constexpr double kSpinLeast = 0.1;
constexpr double kSpinSlowing = 0.1;
constexpr double kHomePull = 7;
// Degrees in one radian, roughly: an angle in degrees is divided by this before it goes to cos and
// sin.
constexpr double kRadiansPerDegree = 57.32;
constexpr int kRestack = 30;   // a cup passing this far in front of another goes in front of it
constexpr int kBallSteps = 3;  // the moves before the last two, on which the ball may hop
constexpr int kLiftFrame = 1;
constexpr int kHalfLiftFrame = 3;
constexpr double kHopEase = 5;
constexpr double kFlightEase = 10;
constexpr double kTurnDamping = 0.7;
constexpr double kCupsFlyUp = 27;
constexpr double kOutOfSight = 5000;
constexpr int kHintAfter = 45;      // ticks of waiting before the hint helps
constexpr double kHintOnCup = -70;  // on the cup's body, above the ball
constexpr double kShadeBelow = 52;  // from the ball's middle down to the table it lies on

int cut(double value) { return static_cast<int>(value); }

}  // namespace

SpinCups::SpinCups() : Clip("icecream/cups/SpinCups") {
  // Setup waits for the stage because it looks up the target in the parent. The listener drops
  // itself first, so a second adding would not enter the cups twice.
  hooks().on(*this, events::kAddedToStage, [this] {
    hooks().off(*this, events::kAddedToStage);
    start();
  });
}

void SpinCups::setBgAlpha(double alpha) { child("bg").setAlpha(std::min(alpha, kBgAlpha)); }

void SpinCups::start() {
  if (Node* target = parent()->find<Node>("ballTarget")) target->setVisible(false);
  for (const auto name : {"cp2", "cp1", "cp0"}) {
    Clip& cup = child(name);
    const std::size_t index = cups_.size();
    // The starting places, cut to whole units, become the homes that later swaps pass around. The
    // press handler keeps an index, since a growing vector may move its elements.
    cups_.push_back({cup, cut(cup.x()), cut(cup.y())});
    pressing_.on(cup, events::kPress, [this, index] { pick(index); });
  }
  ticking_.onTick([this] { tick(); });
  setBgAlpha(kBgAlpha);
  // Needs `cups_` filled, as the draw is scaled by its size.
  myCup_ = randomCup();
  ballOntoItsCup();
  timer_ = 0;
  newGame();
}

// After a wrong pick the ball stays under the cup it was under.
void SpinCups::newGame() {
  // Show lifts the cups only if it finds `timer_` at 0, which both callers see to.
  mixCount_ = 0;
  state_ = State::Show;
}

void SpinCups::tick() {
  step();
  if (state_ != State::Ended) shadeUnderBall();
}

void SpinCups::step() {
  switch (state_) {
    case State::Show: return show();
    case State::Cup: return swapCups();
    case State::Ball: return hopBall();
    case State::Choose: return choose();
    case State::FailShow:
      if (--timer_ == 0) newGame();
      return;
    case State::ToTarget: return toTarget();
    case State::Waiting:
    case State::Ended: return;
  }
}

void SpinCups::show() {
  if (timer_ == 0) {
    for (const Cup& cup : cups_) cup.mc->gotoAndPlay(kLiftFrame);
    timer_ = kShowTicks;
  }
  if (--timer_ == 0) state_ = State::Cup;
}

// The first tick trades the homes of two different cups; all 30 ticks then let the clips travel
// there.
void SpinCups::swapCups() {
  spinSpd_ = kSpin;
  if (timer_ == 0) {
    Cup& first = cups_[randomCup()];
    Cup& second = cups_[otherCup(static_cast<std::size_t>(&first - cups_.data()))];
    std::swap(first.xs, second.xs);
    std::swap(first.ys, second.ys);
    // Homes are already traded, but the clips have not moved yet. With `first` at y 300 and
    // `second` at 240, d is 60: `second` is bound for the lower, nearer place, so it is raised.
    const int d = cut(first.mc->y() - second.mc->y());
    if (d > kRestack) second.mc->raise();
    if (d < -kRestack) first.mc->raise();
    timer_ = kSwapTicks;
  }
  swirl();
  ballOntoItsCup();
  if (--timer_ == 0) nextMove();
}

// Only the ball moves here, as `swirl` is not called. It covers a fifth of the remaining way each
// tick, which leaves under 1% after 22 ticks; the next state puts it exactly on its cup.
void SpinCups::hopBall() {
  if (timer_ == 0) {
    const std::size_t from = myCup_;
    myCup_ = otherCup(from);
    cups_[from].mc->gotoAndPlay(kHalfLiftFrame);
    cups_[myCup_].mc->gotoAndPlay(kLiftFrame);
    timer_ = kHopTicks;
  }
  Clip& ball = child("ball");
  const Clip& cup = *cups_[myCup_].mc;
  ball.setPosition({ball.x() + (cup.x() - ball.x()) / kHopEase, ball.y() + (cup.y() - ball.y()) / kHopEase});
  ball.setRotation(ball.rotation() + std::abs(cup.x() - ball.x()) + 1);
  if (--timer_ == 0) nextMove();
}

void SpinCups::choose() {
  // Two slowings a tick take 0.2 off the speed, so the circling dies down from 7 in about 35
  // ticks.
  for (int i = 0; i < 2; ++i) {
    if (spinSpd_ > kSpinLeast) spinSpd_ -= kSpinSlowing;
  }
  ballOntoItsCup();
  swirl();
  ++waited_;
  showHint();
}

// The count runs from 60: the ball flies from 45 on, the cups and the shade leave from 29 on, and
// 0 ends the game.
void SpinCups::toTarget() {
  if (--timer_ <= 0) return end();
  if (timer_ < kFadeTicks) {
    // `setBgAlpha` caps this at 0.7, so the shade begins to lighten only at tick 20, where 20 / 30
    // gives 0.67.
    setBgAlpha(static_cast<double>(timer_) / kFadeTicks);
    for (const Cup& cup : cups_) cup.mc->setY(cup.mc->y() - kCupsFlyUp);
  }
  const Node* target = parent() ? parent()->find<Node>("ballTarget") : nullptr;
  if (!target || timer_ > kAimTicks) return;
  Clip& ball = child("ball");
  // Both positions are in the parent's space; their difference is the target as seen from this
  // clip's origin, which is where the ball's coordinates start.
  const Point goal = target->position() - position();
  ball.setPosition(ball.position() + (goal - ball.position()) * (1 / kFlightEase));
  ball.setRotation(ball.rotation() * kTurnDamping);
}

// The ball stays where it flew; nothing is told to the parent.
void SpinCups::end() {
  state_ = State::Ended;
  child("bg").setX(kOutOfSight);
  pressing_.clear();
  ticking_.clear();
  cups_.clear();
}

// With five moves, the count after a move is 1 to 5. A hop may follow counts 1 and 2 (5 - 2 = 3),
// so moves one, four and five are always swaps, and count 5 opens the choice.
void SpinCups::nextMove() {
  ++mixCount_;
  if (mixCount_ == mixCountMax_) {
    state_ = State::Choose;
    waited_ = 0;
    return;
  }
  const bool mayHop = mixCountMax_ - mixCount_ >= kBallSteps;
  state_ = mayHop && platform().chance().fraction() < 0.5 ? State::Ball : State::Cup;
}

void SpinCups::pick(std::size_t cup) {
  // Presses during the mixing, or after a pick, are ignored; this also keeps `timer_` from being
  // overwritten midway.
  if (state_ != State::Choose) return;
  cups_[cup].mc->gotoAndPlay(kLiftFrame);
  child("hint").setVisible(false);
  if (cup == myCup_) {
    state_ = State::ToTarget;
    timer_ = kFlightTicks;
    sparkle();
  } else {
    state_ = State::FailShow;
    timer_ = kFailTicks;
  }
}

void SpinCups::sparkle() {
  Clip& joy = child("joy");
  joy.setPosition(child("ball").position());
  joy.setVisible(true);
  joy.raise();
  joy.gotoAndPlay(1);
}

void SpinCups::swirl() {
  for (Cup& cup : cups_) {
    Clip& shown = *cup.mc;
    // The cut makes the pull zero once a cup is within one unit of home on that axis.
    const int dx = cut(cup.xs - shown.x());
    const int dy = cut(cup.ys - shown.y());
    shown.setPosition({shown.x() + dx / kHomePull, shown.y() + dy / kHomePull});
    // The direction from home to cup, turned by 90 degrees, gives a push at right angles to the
    // pull. A cup to the right of its home has direction 0, so it is pushed up, and it circles
    // anticlockwise.
    const double a = (GM::pdir(cup.xs, cup.ys, shown.x(), shown.y()) + 90) / kRadiansPerDegree;
    shown.setPosition({shown.x() + spinSpd_ * std::cos(a), shown.y() - spinSpd_ * std::sin(a)});
  }
}

// The ball's shadow keeps to the table under it, and fades as the ball sets off for the target.
void SpinCups::shadeUnderBall() {
  Clip& shade = child("shade");
  const Clip& ball = child("ball");
  shade.setPosition({ball.x(), ball.y() + kShadeBelow});
  if (state_ != State::ToTarget) return;
  // Falls from 1 at tick 45 to 0 at tick 30; the clamp holds it at those ends before and after.
  const double left = static_cast<double>(timer_ - kFadeTicks) / (kAimTicks - kFadeTicks);
  shade.setAlpha(std::clamp(left, 0.0, 1.0));
}

void SpinCups::ballOntoItsCup() { child("ball").setPosition(cups_[myCup_].mc->position()); }

void SpinCups::showHint() {
  Clip& hint = child("hint");
  hint.setVisible(waited_ >= kHintAfter);
  const Clip& cup = *cups_[myCup_].mc;
  hint.setPosition({cup.x(), cup.y() + kHintOnCup});
  hint.raise();
}

std::size_t SpinCups::randomCup() const {
  return static_cast<std::size_t>(platform().chance().fraction() * static_cast<double>(cups_.size()));
}

std::size_t SpinCups::otherCup(std::size_t than) const {
  // Steps on by one or two places round the three cups, so it never returns `than`: from 2 it
  // gives 3 or 4, which wrap to 0 or 1.
  const std::size_t other = (than + 1 + static_cast<std::size_t>(platform().chance().fraction() * 2)) % cups_.size();
  return other;
}

}  // namespace ladle::icecream
