#include "scenes/dishes/spread_cake/nut_game.h"

#include <algorithm>
#include <array>
#include <string>

#include "display/library/easing.h"
#include "display/runtime.h"
#include "platform/chance.h"
#include "platform/platform.h"
#include "scenes/dishes/spread_cake/countdown_gauge.h"

namespace ladle {
namespace {

constexpr int kPlayFrame = 40;
constexpr int kThrowFrame = 13;  ///< of the squirrel
constexpr int kToWin = 5;
constexpr Millis kThrowEvery = 3000;
/// Units per 100 ms: the nut's arc tops out some 180 units above the paw, so that all of it stays on the stage.
constexpr double kRiseAtThrow = 58;
constexpr double kGravity = 10;  ///< units per 100 ms, lost every 100 ms
constexpr double kLeastDrift = 10;
constexpr double kMostDrift = 55;
constexpr double kSpin = 45;       ///< degrees per 100 ms
constexpr double kPer = 100;       ///< ms in which the speeds are counted
constexpr double kGrassY = 700;    ///< where a missed nut comes down, in front of the bowl's foot
constexpr Millis kLyingFor = 700;  ///< a missed nut lies on the grass, fading, for so long
/// Units per frame: the hand on the bowl leads it along the lawn at a pace the eye can follow, and yet gets there
/// before the nut does.
constexpr double kLeadPace = 26;
constexpr Millis kHandLeaves = 250;   ///< the hand on the bowl fades as the win panel comes
constexpr Millis kIntoTheBowl = 200;  ///< a caught nut drops on from where it met the bowl to its place in it

constexpr std::array kBowl{"plate_front", "plate_back", "bowl_hit", "plate_shadow"};

}  // namespace

NutGame::NutGame(const Seed& seed) : Scene(seed) {
  at(kPlayFrame, [this] { setUp(); });
}

CountdownGauge& NutGame::gauge() const { return child<CountdownGauge>("progress"); }

void NutGame::setUp() {
  stop();
  for (const char* button : {"reset_but", "skip_but"}) child(button).setVisible(false);
  hooks().on(child("reset_but"), events::kPress, [this] {
    startPlaying();
    sounds.once("Tan");
    child("reset_but").setVisible(false);
  });
  hooks().on(child("skip_but"), events::kPress, [this] {
    stopPlaying();
    endFlight();
    letGoOfTheBowl();
    for (const char* button : {"reset_but", "skip_but"}) child(button).setVisible(false);
    host().showWin();
  });
  Clip& range = child("nut_hit");
  range_ = range.stageBounds();
  range.setVisible(false);
  Clip& nut = child("nut");
  nutStart_ = nut.position();
  nutTurn_ = nut.rotation();
  nut.setVisible(false);
  startPlaying();
}

void NutGame::startPlaying() {
  catches_ = 0;
  showCatches();
  child("tip").setVisible(true);
  child("tip").setAlpha(1);
  playing_.clear();
  playing_.onTick([this] {
    followPointer();
    if (child("squirrel").currentFrame() == kThrowFrame) throwNut();
    if (gauge().runOut()) timeOut();
  });
  playing_.every(kThrowEvery, [this] { child("squirrel").play(); });
  // While the finger is down on the lawn it leads the bowl itself, and the hand steps aside until it lifts.
  Clip& lawn = child("all_hit");
  playing_.on(lawn, events::kPress, [this] { child("tip").setVisible(false); });
  playing_.on(lawn, events::kRelease, [this] { child("tip").setVisible(true); });
  gauge().start();
}

void NutGame::stopPlaying() {
  playing_.clear();
  gauge().disable();
}

void NutGame::letGoOfTheBowl() {
  // The hand holds the bowl only while the nuts fly: under the win panel it would be a second hand beside the one on
  // Next. It fades, and keeps the visibility that the game's rules leave it.
  playing_.tween(1, 0, kHandLeaves, [this](double alpha) { child("tip").setAlpha(alpha); });
}

void NutGame::followPointer() {
  const double x = pointer().position().x;
  for (const char* layer : kBowl) {
    Clip& part = child(layer);
    const double half = part.width() / 2;
    part.setX(std::clamp(x, range_.x + half, range_.right() - half));
  }
  // The hand holds the bowl and leads it to where the nut in the air will come down; with no nut in the air it
  // goes back to the bowl, to be taken up again.
  const Clip& nut = child("nut");
  const bool inTheAir = nut.visible() && nut.y() < kGrassY;
  Clip& hand = child("tip");
  const double goal = inTheAir ? landing() : child("bowl_hit").x();
  hand.setX(hand.x() + std::clamp(goal - hand.x(), -kLeadPace, kLeadPace));
}

void NutGame::throwNut() {
  Clip& nut = child("nut");
  nut.setPosition(nutStart_);
  nut.setRotation(nutTurn_);
  nut.setAlpha(1);
  nut.setVisible(true);
  rise_ = kRiseAtThrow;
  drift_ = kLeastDrift + platform().chance().fraction() * (kMostDrift - kLeastDrift + 1);
  // One nut at a time: a nut still in the air starts again.
  flight_.clear();
  flight_.onTick([this] { fly(); });
  time_ = now();
  sounds.once("whistle");
}

void NutGame::fly() {
  const double dt = static_cast<double>(now() - time_);
  time_ = now();
  Clip& nut = child("nut");
  nut.setPosition({nut.x() - drift_ * dt / kPer, nut.y() - rise_ * dt / kPer});
  rise_ -= kGravity * dt / kPer;
  nut.setRotation(nut.rotation() - kSpin * dt / kPer);
  if (nut.visible() && nut.overlaps(child("bowl_hit"))) return caught();
  // A missed nut lands on the grass, where it is seen to lie before it fades.
  if (nut.y() >= kGrassY) {
    nut.setY(kGrassY);
    flight_.clear();
    flight_.tween(
        1, 0, kLyingFor, [this](double alpha) { child("nut").setAlpha(alpha); }, [this] { endFlight(); });
  }
}

double NutGame::landing() const {
  // The same steps as the flight, a frame at a time, until the nut is down at the bowl.
  const Clip& nut = child("nut");
  const double bowlY = child("bowl_hit").y();
  double x = nut.x();
  double y = nut.y();
  double rise = rise_;
  const double dt = 1000.0 / kFramesPerSecond;
  while (y < bowlY && rise > -1000) {
    x -= drift_ * dt / kPer;
    y -= rise * dt / kPer;
    rise -= kGravity * dt / kPer;
  }
  return std::clamp(x, range_.x, range_.right());
}

void NutGame::caught() {
  const Point caughtAt = child("nut").toStage({});
  ++catches_;
  showCatches();
  dropIntoBowl(caughtAt);
  endFlight();
  sounds.once("Sol");
  if (catches_ < kToWin) return;
  stopPlaying();
  letGoOfTheBowl();
  host().showWin();
}

void NutGame::dropIntoBowl(Point caughtAt) {
  // The nut that the bowl shows for this catch sets out from where the flying one met the bowl, so that it falls on
  // into its place among the others rather than appearing there; it moves inside the bowl, which goes on following
  // the finger.
  Clip& bowl = child("plate_back");
  Clip* dropped = bowl.find<Clip>("nut" + std::to_string(catches_ - 1));
  if (!dropped) return;
  const Point from = bowl.toLocal(caughtAt);
  const Point to = dropped->position();
  dropped->setPosition(from);
  dropping_.clear();
  dropping_.tween(0, 1, kIntoTheBowl, [nut = Ref<Clip>(dropped), from, to](double time) {
    if (!nut) return;
    const double across = Easing{}(time);
    const double down = Easing{.curve = Easing::Curve::In}(time);
    nut->setPosition({from.x + (to.x - from.x) * across, from.y + (to.y - from.y) * down});
  });
}

void NutGame::showCatches() {
  for (const char* display : {"plate_back", "lifes"}) child(display).gotoAndStop(catches_ + 1);
}

void NutGame::timeOut() {
  stopPlaying();
  // A nut still in the air can no longer be caught, and the hand moves from the bowl to another try.
  endFlight();
  child("tip").setVisible(false);
  for (const char* button : {"reset_but", "skip_but"}) child(button).setVisible(true);
}

void NutGame::endFlight() {
  flight_.clear();
  child("nut").setVisible(false);
}

}  // namespace ladle
