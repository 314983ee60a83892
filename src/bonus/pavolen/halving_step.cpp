#include "bonus/pavolen/halving_step.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "bonus/kit/bonus_play.h"
#include "bonus/kit/effects.h"
#include "bonus/pavolen/knife_shadow.h"
#include "display/runtime.h"
#include "framework/bus.h"
#include "icecream/gm.h"
#include "platform/chance.h"

namespace ladle {
namespace {

using namespace effect;

constexpr int kHalved = 18;
constexpr int kGuardOne = 1;
constexpr int kReady = 1;
constexpr int kAligned = 2;
constexpr int kStabbing = 2;
// The knife heads for the cherry for half of each round of 100 ticks, and for a point near it for the other half.
constexpr int kAimRound = 100;
constexpr int kAimAside = 50;
constexpr double kAsideReach = 150;  // the point near it is up to half of this away, each way
constexpr double kDrift = 1;         // degrees a tick
constexpr int kUpright = 90;
constexpr int kLevel = 180;
constexpr int kHalfTurn = 180;
constexpr int kFullTurn = 360;
constexpr int kTens = 10;
constexpr int kSettleTicks = 4;  // a hit's slide onto the cherry
// The tapping hand's finger comes down on its clip's frame `down`, and a child who copies it taps a little after that:
// the hand starts to tap the stab button only when the knife, left to itself, will lie along the cherry from the
// one to the other, and it stays for that one tap, until its finger has lifted.
constexpr std::string_view kFingerDown = "down";  // the hand's frames
constexpr std::string_view kFingerLifted = "lifted";
constexpr int kCopiedAfterDown = 3;  // ticks from the hand's finger coming down to the child's copied tap
// Longest a knife can be out of line: a half turn of drift, after which it lies along the cherry's other line.
constexpr int kLongestOutOfLine = static_cast<int>(kHalfTurn / kDrift);
// How far the cherry's picture may still lie from its place, in units, for it to count as landed.
constexpr double kLanded = 1;

int whole(double value) { return static_cast<int>(value); }

void show(Clip* hint, bool shown) {
  if (!hint) return;
  if (shown && !hint->visible()) hint->gotoAndPlay(1);
  hint->setVisible(shown);
}

/// Degrees as the display reads them back: whole, and from -180 to 180.
int normalised(double degrees) {
  double turned = std::fmod(degrees, kFullTurn);
  if (turned > kHalfTurn) turned -= kFullTurn;
  if (turned < -kHalfTurn) turned += kFullTurn;
  return whole(turned);
}

bool unrotated(int cherry) { return cherry / kTens * kTens == 0; }

}  // namespace

bool HalvingStep::alongCherry(int knife, int cherry) {
  const int tolerance = HalvingStep::kTolerance;
  if (unrotated(cherry)) return std::abs(std::abs(knife) - kUpright) <= tolerance;
  return std::abs(knife) <= tolerance || knife >= kLevel - 2 * tolerance || knife <= -kLevel + tolerance;
}

int HalvingStep::snapped(int knife, int cherry) {
  const int tolerance = HalvingStep::kTolerance;
  if (unrotated(cherry)) {
    if (std::abs(knife - kUpright) <= tolerance) return kUpright;
    if (std::abs(knife + kUpright) <= tolerance) return -kUpright;
    return knife;
  }
  if (std::abs(knife) <= tolerance) return 0;
  if (knife >= kLevel - 2 * tolerance || knife <= -kLevel + tolerance) return kLevel;
  return knife;
}

void HalvingStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  if (!clip_) return;
  clip_->stop();
  hooks_.onTick([this] { tick(); });
  if (Clip* button = clip_->find("btnCCW")) hooks_.on(*button, events::kPress, [this] { turn(); });
  if (Clip* button = clip_->find("btnCW")) hooks_.on(*button, events::kPress, [this] { stab(); });
}

Clip* HalvingStep::knife() const { return clip_ ? clip_->find("knf") : nullptr; }
Clip* HalvingStep::cherry() const { return clip_ ? clip_->find("kk") : nullptr; }

bool HalvingStep::noCherryLeft() const {
  const Clip* target = cherry();
  return !target || target->y() < kGoneAbove;
}

bool HalvingStep::cherryArriving() const {
  const Clip* target = cherry();
  if (!target) return false;
  const Pose shown = target->shownPose();
  const Pose placed = target->pose();
  return std::abs(shown.x - placed.x) > kLanded || std::abs(shown.y - placed.y) > kLanded || shown.alpha < placed.alpha;
}

void HalvingStep::setKnifeTurn(double degrees) {
  if (Clip* blade = knife()) blade->setRotation(normalised(degrees));
}

void HalvingStep::turn() {
  Clip* blade = knife();
  if (!blade) return;
  game_.sfx(kClick, kGuardOne);
  setKnifeTurn(blade->rotation() + kTurn);
}

void HalvingStep::stab() {
  Clip* blade = knife();
  Clip* target = cherry();
  // A stab while one is running is ignored: it would be judged by the line of the cherry just halved.
  if (!blade || !target || noCherryLeft() || blade->currentFrame() != kReady) return;
  blade->gotoAndPlay(kStabbing);
  game_.sfx(kKnife, kGuardOne);
  const Clip* mark = blade->find("trg");
  if (!mark || mark->currentFrame() != kAligned) return;
  const int cherryTurn = normalised(target->rotation());
  const Pose was = blade->pose();
  blade->setPosition(target->position());
  setKnifeTurn(snapped(normalised(blade->rotation()), cherryTurn));
  // The knife is judged on the cherry at once, but is seen to slide the last little way onto it.
  const Pose away{.x = was.x - blade->x(),
                  .y = was.y - blade->y(),
                  .rotation = static_cast<double>(normalised(was.rotation - blade->rotation()))};
  settling_.play(
      {*blade}, kSettleTicks,
      [blade = Ref<Clip>(blade), away](int age) {
        const double share = 1 - static_cast<double>(age) / kSettleTicks;
        blade->setShownOffset({.x = away.x * share, .y = away.y * share, .rotation = away.rotation * share});
      },
      [blade = Ref<Clip>(blade)] { blade->setShownOffset({}); });
  clip_->nextFrame();
  game_.bus().send(GameType::PROGRESS_STEP);
  game_.sfx(kHalved, kGuardOne);
}

bool HalvingStep::nearCherry(Point knife, double radius) const {
  const Clip* target = cherry();
  return icecream::GM::pdis(knife.x, knife.y, target->x(), target->y()) <= radius;
}

Point HalvingStep::cherryAim() const {
  const Clip* target = cherry();
  return {static_cast<double>(whole(target->x())), static_cast<double>(whole(target->y()))};
}

std::optional<Rect> HalvingStep::reachZone() const {
  const Clip* space = clip_->find("reach");
  return space ? std::optional<Rect>(space->bounds()) : std::nullopt;
}

bool HalvingStep::stabWillHit() const {
  const Clip* blade = knife();
  const int cherryTurn = normalised(cherry()->rotation());
  const std::optional<Rect> space = reachZone();
  KnifeCourse course{blade->position(), speed_, pull_};
  double turned = blade->rotation();
  Point aim{static_cast<double>(aimX_), static_cast<double>(aimY_)};
  int countdown = aimCountdown_;
  const Clip* tapping = clip_->find("hdCW");
  if (!tapping) return false;
  // The hand shows on its first frame: its finger comes down that many ticks later.
  const int fingerDown = tapping->requireLabel(kFingerDown) - 1;
  for (int tick = 1; tick <= fingerDown + kCopiedAfterDown; ++tick) {
    // A point beside the cherry is picked by chance: where the knife goes after that is not foreseen.
    if (--countdown == kAimAside) return false;
    if (countdown <= 0) {
      countdown = kAimRound;
      aim = cherryAim();
    }
    turned = normalised(turned + kDrift);
    course = course.next(aim, space);
    if (tick >= fingerDown && !(nearCherry(course.at, kReach) && alongCherry(static_cast<int>(turned), cherryTurn)))
      return false;
  }
  return true;
}

int HalvingStep::ticksIntoLine(int knife, int cherry, int firstTap, int tapEvery) {
  int turned = knife;
  int nextTap = firstTap;
  for (int tick = 0; tick <= kLongestOutOfLine; ++tick) {
    if (alongCherry(turned, cherry)) return tick;
    turned = normalised(turned + kDrift);
    if (tapEvery > 0 && tick + 1 == nextTap) {
      turned = normalised(turned + kTurn);
      nextTap += tapEvery;
    }
  }
  return kLongestOutOfLine;
}

bool HalvingStep::turningSooner(int knife, int cherry) const {
  const Clip* hand = clip_->find("hdCCW");
  if (!hand) return false;
  // Asked only while the turn hand is not yet shown: a hand shown now starts from its first frame.
  const int firstTap = hand->requireLabel(kFingerDown) - 1 + kCopiedAfterDown;
  const int length = hand->totalFrames();
  return ticksIntoLine(knife, cherry, firstTap, length) < ticksIntoLine(knife, cherry, 0, 0);
}

void HalvingStep::tick() {
  Clip* blade = knife();
  const bool stabbing = blade && blade->currentFrame() != kReady;
  if (blade) castKnifeShadow(*blade);
  if (!blade || stabbing || noCherryLeft()) showHint(Hint::none);
  if (stabbing) return;
  if (noCherryLeft()) {
    // Nothing is left to line up with: the glow of the last cherry goes out, and the clip plays on to its end,
    // where the knife may already have been put away.
    if (Clip* mark = blade ? blade->find("trg") : nullptr) mark->gotoAndStop(kReady);
    if (!clip_->onLastFrame()) {
      clip_->nextFrame();
      return;
    }
    dispose();
    game_.bus().send(GameType::MENU_CHANGE);
    return;
  }
  if (!blade) return;
  aim();
  setKnifeTurn(blade->rotation() + kDrift);
  drift();
  judge();
}

void HalvingStep::aim() {
  const Clip* target = cherry();
  --aimCountdown_;
  if (aimCountdown_ == kAimAside) {
    Chance& chance = platform().chance();
    aimX_ = whole(target->x() + kAsideReach * (0.5 - chance.fraction()));
    aimY_ = whole(target->y() + kAsideReach * (0.5 - chance.fraction()));
  } else if (aimCountdown_ <= 0) {
    aimCountdown_ = kAimRound;
    const Point at = cherryAim();
    aimX_ = whole(at.x);
    aimY_ = whole(at.y);
  }
}

void HalvingStep::drift() {
  Clip* blade = knife();
  const KnifeCourse course = KnifeCourse{blade->position(), speed_, pull_}.next(
      {static_cast<double>(aimX_), static_cast<double>(aimY_)}, reachZone());
  speed_ = course.speed;
  pull_ = course.pull;
  blade->setPosition(course.at);
}

void HalvingStep::judge() {
  Clip* blade = knife();
  Clip* mark = blade->find("trg");
  if (!mark) return;
  const Clip* target = cherry();
  const int knifeTurn = normalised(blade->rotation());
  const int cherryTurn = normalised(target->rotation());
  const bool aligned = alongCherry(knifeTurn, cherryTurn);
  const bool onCherry = nearCherry(blade->position(), kReach);
  // One jump a tick, so that the glow, once lit, keeps its own pulse.
  mark->gotoAndStop(onCherry && aligned ? kAligned : kReady);
  showHint(cherryArriving() ? Hint::none : hintFor(aligned, knifeTurn, cherryTurn));
}

HalvingStep::Hint HalvingStep::hintFor(bool aligned, int knifeTurn, int cherryTurn) const {
  const Clip* tapping = clip_->find("hdCW");
  if (shown_ == Hint::stab && tapping && tapping->currentFrame() < tapping->requireLabel(kFingerLifted)) {
    return Hint::stab;
  }
  if (stabWillHit()) return Hint::stab;
  // In line, the knife is waited for over the stab button, wherever it is: a turn would only take it out of line. Out
  // of line, the turn hand, once begun, stays until the knife lies along; otherwise it begins only when tapping brings
  // the knife into line sooner than its own drift would. So the hand changes buttons only as the knife comes into
  // line or leaves it.
  if (aligned) return Hint::wait;
  if (shown_ == Hint::turn) return Hint::turn;
  return turningSooner(knifeTurn, cherryTurn) ? Hint::turn : Hint::wait;
}

void HalvingStep::showHint(Hint hint) {
  if (!clip_) return;
  shown_ = hint;
  // The hand going away is hidden before the other shows, so that no picture holds both.
  const std::array<std::pair<Hint, Clip*>, 3> hands{{
      {Hint::stab, clip_->find("hdCW")},
      {Hint::turn, clip_->find("hdCCW")},
      {Hint::wait, clip_->find("hdWait")},
  }};
  for (const auto& [shows, hand] : hands) {
    if (shows != hint) show(hand, false);
  }
  for (const auto& [shows, hand] : hands) {
    if (shows == hint) show(hand, true);
  }
}

void HalvingStep::dispose() {
  hooks_.clear();
  settling_.stop();
  clip_ = {};
}

}  // namespace ladle
