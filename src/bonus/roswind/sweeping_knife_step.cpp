#include "bonus/roswind/sweeping_knife_step.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>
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

constexpr int kEachTick = 1;
constexpr int kIceSound = 13;
constexpr int kCrackSound = 8;
constexpr int kChopFrames = 12;  // the knife comes down before it cuts
constexpr int kChopFrame = 2;
constexpr double kSpeed = 25;
constexpr double kLevelRotation = 0;
constexpr double kUprightRotation = -90;
constexpr double kRightmost = 490;
constexpr double kLeftmost = -340;
constexpr double kLowest = 40;                      // held upright here, its blade's tip stays on the board
constexpr double kHighest = -185;                   // held upright here, its handle stays below the bar
constexpr int kAlong = 20;                          // how near the blade must be to a mark's middle, along the sweep
constexpr int kAcross = 66;                         // and across it: the mark's half-length and a little more
constexpr double kSettled = 10;                     // degrees from its way: a knife still turning shows no hand yet
constexpr double kTurnShare = 1.0 / 3;              // of the turn left, made each tick: the knife is seen to turn
constexpr std::string_view kGap = "gap";            // the cut drawn under each mark, opened when the mark is cut
constexpr int kGapOpening = 2;                      // its frames from here on show the pieces parting
constexpr std::string_view kKnifeAway = "knfAway";  // the knife as it is lifted off after the last cut
constexpr std::string_view kAwayLevel = "level";    // its way off from a level knife
constexpr std::string_view kAwayUpright = "upright";

int whole(double value) { return static_cast<int>(value); }

}  // namespace

void SweepingKnifeStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  if (!clip_) return;
  knife_ = clip_->find("knf");
  // The marks lie on top of the slabs: from the top-most child down, as far as the clips go.
  for (const auto& child : clip_->children() | std::views::reverse) {
    auto* clip = dynamic_cast<Clip*>(child.get());
    if (!clip) break;
    if (auto* mark = dynamic_cast<KnCutV*>(clip)) (mark->rotation() == 0 ? upright_ : level_).emplace_back(*mark);
  }
  hooks_.onTick([this] { tick(); });
  if (Clip* rotate = clip_->find("btnRot")) hooks_.on(*rotate, events::kPress, [this] { turn(); });
  if (Clip* chopper = clip_->find("btnCut")) hooks_.on(*chopper, events::kPress, [this] { chop(); });
}

void SweepingKnifeStep::chop() {
  if (!knife_ || knife_->currentFrame() > 1) return;
  game_.sfx(kClick, kEachTick);
  game_.sfx(kKnife, kEachTick);
  knife_->gotoAndPlay(kChopFrame);
  chopIn_ = kChopFrames;
}

void SweepingKnifeStep::turn() {
  game_.sfx(kClick, kEachTick);
  turnDue_ = true;
}

void SweepingKnifeStep::tick() {
  if (!knife_) return;
  if (chopIn_ > 0) {
    if (--chopIn_ == 0) cut();
  } else {
    if (turnDue_) turnSweep();
    knife_->setRotation(knife_->rotation() + (targetRotation_ - knife_->rotation()) * kTurnShare);
    sweep();
  }
  if (clip_) showHints();
}

bool SweepingKnifeStep::underBlade(const Ref<Clip>& mark) const {
  if (!mark) return false;
  const int dx = std::abs(whole(mark->x()) - whole(knife_->x()));
  const int dy = std::abs(whole(mark->y()) - whole(knife_->y()));
  return axis_ == Axis::Level ? dx < kAlong && dy < kAcross : dx < kAcross && dy < kAlong;
}

bool SweepingKnifeStep::inReach(Axis axis) const {
  // A sweep holds the knife's other coordinate: a mark is in reach when the blade passes across it.
  const auto across = [&](const Ref<Clip>& mark) {
    if (!mark) return false;
    return axis == Axis::Level ? std::abs(whole(mark->y()) - whole(knife_->y())) < kAcross
                               : std::abs(whole(mark->x()) - whole(knife_->x())) < kAcross;
  };
  return std::ranges::any_of(axis == Axis::Level ? level_ : upright_, across);
}

void SweepingKnifeStep::showHints() {
  const bool ready =
      knife_->currentFrame() == 1 && !turnDue_ && std::abs(knife_->rotation() - targetRotation_) < kSettled;
  const bool chopCuts = std::ranges::any_of(axis_ == Axis::Level ? level_ : upright_,
                                            [this](const Ref<Clip>& mark) { return underBlade(mark); });
  // Turning leads on when this sweep passes no mark and the other one would: straight to a mark, or, from an upright
  // sweep, along to another column; from a level sweep with no upright marks left, up or down to the level ones.
  const Axis other = axis_ == Axis::Level ? Axis::Upright : Axis::Level;
  const bool turnHelps = inReach(other) || (axis_ == Axis::Upright ? !upright_.empty() : upright_.empty());
  showHint(clip_->find("hdCut"), ready && chopCuts);
  // Before the blade reaches a mark of this sweep, a hand waits over the chop button, so that the child is never
  // left without a sign of what comes next.
  showHint(clip_->find("hdWait"), ready && !chopCuts && inReach(axis_));
  showHint(clip_->find("hdRot"), ready && !chopCuts && !inReach(axis_) && turnHelps);
  // While neither button would lead on yet, a hand waits over the turn button: the blade has to come over a column
  // or a row of the other way first.
  showHint(clip_->find("hdWaitRot"), ready && !chopCuts && !inReach(axis_) && !turnHelps);
}

void SweepingKnifeStep::turnSweep() {
  turnDue_ = false;
  direction_ = platform().chance().fraction() < 0.5 ? 1 : -1;
  axis_ = axis_ == Axis::Level ? Axis::Upright : Axis::Level;
  targetRotation_ = axis_ == Axis::Level ? kLevelRotation : kUprightRotation;
}

void SweepingKnifeStep::sweep() {
  if (axis_ == Axis::Level) {
    knife_->setX(knife_->x() + direction_ * kSpeed);
    if (knife_->x() > kRightmost) direction_ = -1;
    if (knife_->x() < kLeftmost) direction_ = 1;
  } else {
    knife_->setY(knife_->y() + direction_ * kSpeed);
    if (knife_->y() > kLowest) direction_ = -1;
    if (knife_->y() < kHighest) direction_ = 1;
  }
}

void SweepingKnifeStep::cut() {
  const auto under = [this](const Ref<Clip>& mark) { return underBlade(mark); };
  std::vector<Ref<Clip>>& marks = axis_ == Axis::Level ? level_ : upright_;
  std::vector<Ref<Clip>> cut;
  std::ranges::copy_if(marks, std::back_inserter(cut), under);
  std::erase_if(marks, under);
  for (const Ref<Clip>& mark : cut) {
    openGapUnder(*mark);
    mark->remove();
    game_.bus().send(GameType::PROGRESS_STEP);
    game_.sfx(kCrackSound, kEachTick);
    game_.sfx(kIceSound, kEachTick);
    if (++cutCount_ == kTicks) {
      liftKnifeAway();
      dispose();
      game_.bus().send(GameType::MENU_CHANGE);
      return;
    }
  }
}

void SweepingKnifeStep::openGapUnder(const Clip& mark) {
  for (const auto& child : clip_->children()) {
    auto* gap = dynamic_cast<Clip*>(child.get());
    if (gap && gap->name() == kGap && gap->x() == mark.x() && gap->y() == mark.y()) gap->gotoAndPlay(kGapOpening);
  }
}

void SweepingKnifeStep::liftKnifeAway() {
  // The chopping knife stands where it came down; a drawing of it takes its place and pose, and is lifted off the
  // board and carried away, from its level or its upright pose, so that no knife is left standing in the jelly.
  Clip* away = clip_->find(kKnifeAway);
  if (!away) return;
  away->setPosition(knife_->position());
  away->setVisible(true);
  away->gotoAndPlay(axis_ == Axis::Level ? kAwayLevel : kAwayUpright);
  knife_->setVisible(false);
}

void SweepingKnifeStep::dispose() {
  hooks_.clear();
  clip_ = {};
  knife_ = {};
  level_.clear();
  upright_.clear();
}

}  // namespace ladle
