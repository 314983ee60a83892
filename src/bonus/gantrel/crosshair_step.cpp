#include "bonus/gantrel/crosshair_step.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "bonus/kit/bonus_play.h"
#include "bonus/kit/effects.h"
#include "bonus/kit/show_hint.h"
#include "display/runtime.h"
#include "framework/bus.h"
#include "platform/chance.h"

namespace ladle {
namespace {

using namespace effect;

constexpr double kStartPhase = 3.14;  // both lines start at the far end of their sweep
constexpr double kFullTurn = 6.28;
constexpr double kUpDownSpeed = 0.1;
constexpr double kAcrossSpeed = 0.05;
constexpr double kUpDownReach = 220;
constexpr double kAcrossReach = 400;
constexpr double kApproach = 1.0 / 15;  // of the way to its target, each frame
constexpr int kWanderShortest = 60;     // frames, 2 s
constexpr int kWanderSpread = 90;       // up to 5 s
constexpr int kDartInterval = 45;       // frames, 1.5 s
constexpr int kSweeping = 1;
constexpr int kHeld = 2;
// The tapping hand's own clip names the frames where its finger is down and has lifted again; it takes a few frames
// to come and to go.
constexpr std::string_view kDown = "down";
constexpr std::string_view kLifted = "lifted";
constexpr int kHandFades = 4;
// The hands hang below and right of the ring, so low on the board they would fall off the screen's bottom: there
// they turn over, reaching down from above the ring instead, turning a little each frame rather than flipping, and
// only while they wait, so that a tapping hand is never seen edge on.
constexpr double kHandsTurnBelow = 610;
constexpr double kHandsTurnEachFrame = 0.25;

}  // namespace

void CrosshairStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  if (!clip_) return;
  clip_->stop();
  // The game starts with the up-and-down line sweeping and the sideways one held, and shows them so.
  if (Clip* across = clip_->find("lineH")) {
    homeX_ = across->x();
    across->gotoAndStop(kHeld);
  }
  if (Clip* upDown = clip_->find("lineV")) {
    homeY_ = upDown->y();
    upDown->gotoAndStop(kSweeping);
  }
  phaseAcross_ = phaseUpDown_ = kStartPhase;
  sweepAcross();
  sweepUpDown();
  collectWaypoints();
  moveIngredient();
  hooks_.onTick([this] { tick(); });
  hooks_.on(stage(), events::kPress, [this] { press(); });
}

void CrosshairStep::collectWaypoints() {
  waypoints_.clear();
  for (const auto& child : clip_->children()) {
    if (auto* point = dynamic_cast<FlyPoint*>(child.get())) {
      point->setVisible(false);
      waypoints_.emplace_back(*point);
    }
  }
}

bool CrosshairStep::markerResting() const {
  const Clip* marker = clip_ ? clip_->find("hitDot") : nullptr;
  return !marker || marker->onLastFrame();
}

void CrosshairStep::tick() {
  moveIngredient();
  showHint();
  if (markerResting()) {
    if (state_ == 0) {
      sweepUpDown();
    } else {
      sweepAcross();
    }
  }
  placeHands();
  showSight();
}

void CrosshairStep::showSight() {
  // The aiming ring rides on the crossing while the guides move, so that the child sees the one place a tap cuts;
  // it is away while the knife comes down, grows in again once the guides are free, and glows while it is on the
  // food.
  Clip* sight = clip_->find("sight");
  const std::optional<Point> crossing = crossingPoint();
  if (!sight || !crossing) return;
  if (!markerResting()) {
    sight->setVisible(false);
    return;
  }
  sight->setPosition(*crossing);
  if (!sight->visible()) {
    sight->setVisible(true);
    sight->gotoAndPlay(1);
  }
  if (Clip* ready = sight->find("ready")) {
    const bool cuts = crossesIngredient();
    if (cuts && !ready->visible()) ready->gotoAndPlay(1);
    ready->setVisible(cuts);
  }
}

void CrosshairStep::sweepUpDown() {
  Clip* line = clip_->find("lineV");
  if (!line) return;
  phaseUpDown_ += kUpDownSpeed;
  if (phaseUpDown_ > kFullTurn) phaseUpDown_ -= kFullTurn;
  line->setY(upDownAt(phaseUpDown_));
}

void CrosshairStep::sweepAcross() {
  Clip* line = clip_->find("lineH");
  if (!line) return;
  phaseAcross_ += kAcrossSpeed;
  if (phaseAcross_ > kFullTurn) phaseAcross_ -= kFullTurn;
  line->setX(acrossAt(phaseAcross_));
}

double CrosshairStep::upDownAt(double phase) const { return homeY_ + kUpDownReach * std::cos(phase); }

double CrosshairStep::acrossAt(double phase) const { return homeX_ + kAcrossReach * std::cos(phase); }

int CrosshairStep::interval() const {
  if (pace_ == Pace::Darting) return kDartInterval;
  return kWanderShortest + platform().chance().below(kWanderSpread);
}

void CrosshairStep::moveIngredient() {
  Clip* ingredient = clip_->find("prod");
  if (!ingredient) return;
  if (--countdown_ <= 0) {
    countdown_ = interval();
    chooseWaypoint();
  }
  ingredient->setX(ingredient->x() + (targetX_ - ingredient->x()) * kApproach);
  ingredient->setY(ingredient->y() + (targetY_ - ingredient->y()) * kApproach);
}

void CrosshairStep::chooseWaypoint() {
  std::erase_if(waypoints_, [](const Ref<Clip>& point) { return !point; });
  std::vector<Clip*> choices;
  for (const Ref<Clip>& point : waypoints_) {
    if (point.get() != lastWaypoint_) choices.push_back(point.get());
  }
  // With no other place to go, the ingredient keeps heading where it was.
  if (choices.empty()) return;
  Clip* chosen = choices[static_cast<std::size_t>(platform().chance().below(static_cast<int>(choices.size())))];
  lastWaypoint_ = chosen;
  targetX_ = static_cast<int>(chosen->x() - kTargetWidth / 2);
  targetY_ = static_cast<int>(chosen->y() - kTargetHeight / 2);
}

void CrosshairStep::press() {
  if (!clip_ || !markerResting()) return;
  game_.sfx(kBubble, kGuard);
  Clip* upDown = clip_->find("lineV");
  Clip* across = clip_->find("lineH");
  state_ = 1 - state_;
  if (upDown) upDown->gotoAndStop(state_ == 1 ? kHeld : kSweeping);
  if (across) across->gotoAndStop(state_ == 1 ? kSweeping : kHeld);
  // The tap is taken: the hand that showed it, or waited for it, goes at once.
  if (Clip* tip = clip_->find("tip")) tip->setVisible(false);
  if (Clip* wait = clip_->find("hdWait")) wait->setVisible(false);
  if (Clip* sight = clip_->find("sight")) sight->setVisible(false);
  cut();
}

void CrosshairStep::cut() {
  const std::optional<Point> crossing = crossingPoint();
  if (!crossing) return;
  Clip* ingredient = clip_->find("prod");
  const bool cuts = ingredient && crossesIngredient();
  if (Clip* marker = clip_->find("hitDot")) {
    marker->setPosition(*crossing);
    marker->gotoAndPlay(1);
    // A tap that cuts nothing brings the knife down on the bare board, where it bounces off: a miss that reads
    // without words. A tap that holds the moving guide across the food is no miss, though the guides do not cross
    // there yet: its guide is pinned and no knife comes.
    const bool pinsOnFood = ingredient && reachesIngredient(*crossing, heldIsAcross());
    if (Clip* miss = marker->find("miss")) miss->setVisible(!cuts && !pinsOnFood);
  }
  if (!cuts) return;
  game_.bus().send(GameType::PROGRESS_STEP);
  game_.sfx(kKnife, kGuard);
  ingredient->nextFrame();
  clip_->nextFrame();
  lastWaypoint_ = nullptr;
  countdown_ = 0;
  collectWaypoints();
  if (!clip_->onLastFrame()) return;
  dispose();
  game_.bus().send(GameType::MENU_CHANGE, std::nullopt, "add");
}

bool CrosshairStep::crossesIngredient() const {
  const std::optional<Point> crossing = crossingPoint();
  return crossing && reachesIngredient(*crossing, true) && reachesIngredient(*crossing, false);
}

std::optional<Point> CrosshairStep::crossingPoint() const {
  const Clip* across = clip_->find("lineH");
  const Clip* upDown = clip_->find("lineV");
  if (!across || !upDown) return std::nullopt;
  // The lines' places are whole units, as the cut measures them.
  return Point{double(static_cast<int>(across->x())), double(static_cast<int>(upDown->y()))};
}

bool CrosshairStep::reachesIngredient(Point crossing, bool alongX) const {
  const Clip* ingredient = clip_->find("prod");
  return ingredient && within(crossing, ingredient->position(), alongX);
}

void CrosshairStep::showHint() {
  // One hand, the step clip's own child above the lines, kept on the aiming ring. It taps only when its finger will
  // go down just as the guides cross on the food, the ring glowing there, so that a child who copies the tap cuts;
  // until then a waiting hand, lifted and still, points at the ring and follows it about the board, so that the
  // child watches the ring come onto the food rather than tapping at it. Only while the held guide lies where the
  // food never goes, as it does when the step begins, can no tap cut: then the hand taps the ring as it comes level
  // with the food, which holds the moving guide across the food and frees the other. The two hands never show
  // together, and both go as soon as a tap is taken.
  Clip* tip = clip_ ? clip_->find("tip") : nullptr;
  if (!tip) return;
  showTap(*tip);
  if (Clip* wait = clip_->find("hdWait")) ladle::showHint(wait, markerResting() && !tip->visible());
}

void CrosshairStep::placeHands() {
  // After this frame's sweep, so that the hand is on the ring where it is drawn.
  const std::optional<Point> crossing = clip_ ? crossingPoint() : std::nullopt;
  if (!crossing) return;
  const Clip* tip = clip_->find("tip");
  if (!tip || !tip->visible()) {
    const double upright = crossing->y > kHandsTurnBelow ? -1 : 1;
    handsUpright_ = std::clamp(upright, handsUpright_ - kHandsTurnEachFrame, handsUpright_ + kHandsTurnEachFrame);
  } else if (std::abs(handsUpright_) < 1) {
    // A tap that falls due while the waiting hand is turning over comes the way the turn was going, whole.
    handsUpright_ = handsUpright_ < 0 ? -1 : 1;
  }
  for (const char* name : {"tip", "hdWait"}) {
    if (Clip* hand = clip_->find(name)) {
      hand->setPosition(*crossing);
      hand->setScale(1, handsUpright_);
    }
  }
}

void CrosshairStep::showTap(Clip& tip) {
  if (!markerResting()) {
    tip.setVisible(false);
    return;
  }
  if (!tip.visible()) {
    if (!tapDueAtPress()) return;
    tip.gotoAndPlay(1);
    tip.setVisible(true);
  }
  const int frame = tip.currentFrame();
  const int fromEdge = std::min(frame, tip.requireLabel(kLifted) + kHandFades - frame);
  if (fromEdge <= 0) {
    tip.setVisible(false);
    tip.stop();
    return;
  }
  tip.setAlpha(std::min(1.0, double(fromEdge) / kHandFades));
}

bool CrosshairStep::tapDueAtPress() const {
  // The hand starts now and its finger is down once the moving guide has swept as many more times as the hand's
  // frame of the finger going down and the food has moved one time fewer, this frame's move being made already.
  const Clip* tip = clip_->find("tip");
  if (!tip) return false;
  const int press = tip->requireLabel(kDown);
  const std::optional<Point> food = ingredientAfter(press - 1);
  const std::optional<Point> now = crossingPoint();
  if (!food || !now) return false;
  // The moving guide's place then, a whole unit as the cut measures it.
  Point crossing = *now;
  if (heldIsAcross()) {
    crossing.y = double(static_cast<int>(upDownAt(phaseUpDown_ + press * kUpDownSpeed)));
  } else {
    crossing.x = double(static_cast<int>(acrossAt(phaseAcross_ + press * kAcrossSpeed)));
  }
  const bool movingOnFood = within(crossing, *food, !heldIsAcross());
  if (!heldGuideWhereFoodGoes()) return movingOnFood;
  return movingOnFood && within(crossing, *food, heldIsAcross());
}

std::optional<Point> CrosshairStep::ingredientAfter(int moves) const {
  // Unknown once the food is to pick its next place before then.
  const Clip* ingredient = clip_->find("prod");
  if (!ingredient || countdown_ <= moves) return std::nullopt;
  const double left = std::pow(1 - kApproach, moves);
  return Point{targetX_ + (ingredient->x() - targetX_) * left, targetY_ + (ingredient->y() - targetY_) * left};
}

bool CrosshairStep::heldGuideWhereFoodGoes() const {
  const std::optional<Point> crossing = crossingPoint();
  if (!crossing) return false;
  // The food rolls anywhere between its places, so the held guide is within its reach anywhere from the first of
  // them to the last.
  const bool alongX = heldIsAcross();
  const double held = alongX ? crossing->x : crossing->y;
  const double half = (alongX ? kTargetWidth : kTargetHeight) / 2;
  std::optional<double> first;
  std::optional<double> last;
  for (const Ref<Clip>& place : waypoints_) {
    if (!place) continue;
    const double at = alongX ? place->x() : place->y();
    first = std::min(first.value_or(at), at);
    last = std::max(last.value_or(at), at);
  }
  return first && *first - half <= held && held <= *last + half;
}

bool CrosshairStep::heldIsAcross() const {
  // The sideways guide is held while the other sweeps, in state 0; it is measured along x.
  return state_ == 0;
}

bool CrosshairStep::within(Point crossing, Point food, bool alongX) {
  if (alongX) return crossing.x >= food.x && crossing.x <= food.x + kTargetWidth;
  return crossing.y >= food.y && crossing.y <= food.y + kTargetHeight;
}

void CrosshairStep::dispose() {
  hooks_.clear();
  waypoints_.clear();
  lastWaypoint_ = nullptr;
  clip_ = {};
}

}  // namespace ladle
