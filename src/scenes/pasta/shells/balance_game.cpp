/*
 * Moves an indicator by the sum of tilt and drift once per step, and decides from the zones it
 * overlaps whether baking goes on, succeeds or fails.
 */
#include "scenes/pasta/shells/balance_game.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ladle {
namespace {

constexpr int kDeadZone = 20;  ///< degrees either side of level that push nothing
constexpr int kMostTilt = 90;
constexpr double kDegreesPerUnit = 10;
constexpr double kSlowestDrift = 2;

}  // namespace

BalanceGame::BalanceGame(const Zones& zones, std::function<double()> random)
    : zones_(zones), random_(std::move(random)), indicator_(zones.indicator), startX_(zones.indicator.x) {}

double BalanceGame::speedFor(int degrees) {
  if (degrees > -kDeadZone && degrees < kDeadZone) return 0;
  const int limited = std::clamp(degrees, -kMostTilt, kMostTilt);
  // Counting starts at the edge of the dead zone, so 50 degrees gives -3, a move to the left, and
  // 90 or more gives -7.
  const int beyond = limited > 0 ? limited - kDeadZone : limited + kDeadZone;
  return -beyond / kDegreesPerUnit;
}

double BalanceGame::heat() const {
  // The indicator's x where it touches each red zone.
  const double coolest = zones_.leftRed.right();
  const double hottest = zones_.rightRed.x - indicator_.width;
  return std::clamp((indicator_.x - coolest) / (hottest - coolest), 0.0, 1.0);
}

void BalanceGame::tilt(int degrees) { tiltSpeed_ = speedFor(degrees); }

void BalanceGame::drawDrift() {
  // Rounding a number in [0, 1) gives 0 or 1, so the drift is 2 or 3 units.
  drift_ = kSlowestDrift + std::round(random_());
  // Always away from the start, except the first, which goes either way.
  if (leftOfStart()) drift_ = -drift_;
  if (std::exchange(firstDraw_, false) && random_() >= 0.5) drift_ = -drift_;
}

BalanceGame::Outcome BalanceGame::step(double seconds) {
  untilDraw_ -= seconds;
  // The countdown starts at zero, so the first step draws a drift before it moves.
  if (untilDraw_ <= 0) {
    untilDraw_ = kDrawEvery;
    drawDrift();
  }
  const bool wasGreen = indicator_.overlaps(zones_.green);
  indicator_.x += tiltSpeed_ + drift_;
  justLeftGreen_ = false;
  // Red is tested before green, so touching both spoils the dish.
  if (indicator_.overlaps(zones_.leftRed) || indicator_.overlaps(zones_.rightRed)) return Outcome::Spoilt;
  if (indicator_.overlaps(zones_.green)) {
    // Green time adds up over separate visits, since leaving the zone does not reset it.
    greenLeft_ -= seconds;
    return greenLeft_ <= 0 ? Outcome::Baked : Outcome::Playing;
  }
  justLeftGreen_ = wasGreen;
  return Outcome::Playing;
}

}  // namespace ladle
