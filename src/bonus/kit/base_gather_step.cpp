/*
 * Steps a clip forward under one shared switch, the game's flaPlay: while it is set a tick moves
 * the clip one frame, and a stop clears it. At a stop tick() arms a drag handler or leaves an
 * arrow waiting, and the finished action sets the flag again, in onRelease() for a traced figure.
 * The last frame leads to showGoodJob(), which disposes before it reports. playSuper() must come
 * first, since it finds the clip and hooks the events.
 */
#include "bonus/kit/base_gather_step.h"
#include "bonus/kit/effects.h"

#include "bonus/kit/blank_arrow.h"
#include "bonus/kit/bonus_play.h"
#include "bonus/kit/fetch_good_help.h"
#include "bonus/kit/sound_attacher.h"
#include "display/lines.h"
#include "display/runtime.h"
#include "framework/arrow.h"
#include "framework/bus.h"

namespace ladle {
namespace {

using namespace effect;

constexpr int kPastTheEnd = 1000;
constexpr double kTraceWidth = 10;
constexpr Colour kTraceColour = 0xffffff;
constexpr char kStop = 'm';

std::string product(int number) { return "m" + std::to_string(number); }

}  // namespace

BaseGatherStep::BaseGatherStep(BonusPlay& game) : game_(game) {}

BaseGatherStep::~BaseGatherStep() { dispose(); }

const GatherRules& BaseGatherStep::rules() const { return game_.rules().gather; }

bool BaseGatherStep::drivesStepMC() const { return rules().drivesStepMC; }

void BaseGatherStep::playSuper(Clip& given, int prdNum) {
  if (rules().handHint) game_.showHands(true);
  clip_ = rules().drivesStepMC ? given.find("stepMC") : &given;
  if (!clip_) return;
  taskBox_ = clip_->find(rules().taskBox);
  game_.flaPlay = false;
  Clip* task = taskBox_ ? taskBox_->find("ts_mc") : nullptr;
  if (task) task->gotoAndStop(1);
  SoundAttacher::SetSfxForMc(clip_.get(), game_.sounds(), game_.rules().stepsLoopClips);
  clip_->gotoAndStop(1);
  // With neither condition met productNeedNow_ stays 0, and the first product stop arms product 1;
  // otherwise that stop already asks for product 2.
  if (prdNum == 1 || rules().alwaysArmsFirst) {
    productNeedNow_ = 1;
    arm(1);
  }
  hooks_.onTick([this] { tick(); });
  hooks_.on(stage(), events::kPress, [this](Event& press) { onPress(press); });
  hooks_.on(stage(), events::kRelease, [this] { onRelease(); });
  if (rules().endsByScript) clip_->at(clip_->totalFrames(), [this] { showGoodJob(); });
  using ToEnd = GatherRules::TaskBoxToEnd;
  if (task &&
      (rules().taskBoxToEnd == ToEnd::Always || (rules().taskBoxToEnd == ToEnd::UnlessFirstArmed && prdNum != 1))) {
    task->gotoAndStop(kPastTheEnd);
  }
}

void BaseGatherStep::tick() {
  if (!clip_) return;
  if (Clip* hands = rules().handHint ? clip_->find("hands") : nullptr) hands->setVisible(game_.showHandHint);
  if (!game_.flaPlay) return;
  clip_->nextFrame();
  // Moving on can run a script set on the new frame, such as showGoodJob() on the last one, which
  // leaves clip_ empty.
  if (ended_ || !clip_) return;
  if (clip_->onLastFrame()) return showGoodJob();
  const std::string_view label = clip_->currentLabel();
  if (label.empty() || label.front() != kStop) return;
  game_.flaPlay = false;
  // An arrow frame leaves productNeedNow_ alone, so taps use up no product numbers.
  if (clip_->find("ar") && taskBox_) {
    taskBox_->gotoAndStop(1);
  } else {
    nextProduct();
  }
}

void BaseGatherStep::nextProduct() {
  arm(++productNeedNow_);
  if (!taskBox_) return;
  if (clip_->find("ar")) return taskBox_->gotoAndStop(1);
  taskBox_->gotoAndPlay(2);
  if (Clip* task = taskBox_->find("ts_mc")) task->gotoAndStop(productNeedNow_);
}

void BaseGatherStep::arm(int number) {
  const std::string name = product(number);
  auto handler = std::make_shared<FetchGoodHelp>(game_);
  // Number 2 looks up the clips m2, bowl and m21.
  handler->setInit(clip_->find(name), clip_->find("bowl"), clip_->find(name + "1"));
  handlers_.push_back(std::move(handler));
}

void BaseGatherStep::onPress(Event& press) {
  if (rules().answersArrows && dynamic_cast<BlankArrow*>(press.target)) {
    game_.sfx(kClick, kGuard);
    game_.animateNext();
    return;
  }
  auto* pressed = dynamic_cast<Clip*>(press.target);
  if (!pressed) return;
  if (rules().pressSoundOnAnyClip || dynamic_cast<CutPoint*>(pressed)) {
    game_.sfx(kDrag, kGuard);
    press_ = true;
  }
  if (!rules().tracesPoints) return;
  auto* group = dynamic_cast<Clip*>(pressed->parent());
  if (!group) return;
  pointNow_ = 0;
  pointMax_ = countCutPoints(*group);
  if (pointMax_ == 0) return;
  dropTrace();
  auto& line = stage().make<Lines>();
  // The line runs under the finger and could otherwise be hit in place of the cut points follow()
  // looks for.
  line.ignorePointer();
  line.lineStyle(kTraceWidth, kTraceColour);
  line.moveTo(press.point);
  trace_ = line;
  tracing_.on(*clip_, events::kMove, [this](Event& move) { follow(move); });
}

// Points count only in order from 0. With three, passing 0 and then 2 leaves pointNow_ at 1;
// passing 1 and 2 next brings it to 3, and the figure completes without waiting for the finger to
// lift.
void BaseGatherStep::follow(Event& move) {
  const auto* point = dynamic_cast<CutPoint*>(move.target);
  if (point && point->number() == pointNow_ && ++pointNow_ == pointMax_) return onRelease();
  if (trace_) trace_->lineTo(move.point);
}

void BaseGatherStep::dropTrace() {
  if (trace_) trace_->remove();
  trace_ = {};
}

void BaseGatherStep::onRelease() {
  if (press_) {
    game_.sfx(kDrop, kGuard);
    press_ = false;
  }
  tracing_.clear();
  dropTrace();
  if (pointMax_ > 0 && pointNow_ >= pointMax_) {
    // Cleared at once, because a figure completed in follow() still has the finger's real release
    // to come, which must not count it again.
    pointMax_ = 0;
    game_.bus().send(GameType::PROGRESS_STEP);
    if (clip_) clip_->play();
    game_.flaPlay = true;
  }
}

void BaseGatherStep::showGoodJob() {
  if (ended_) return;
  ended_ = true;
  dispose();
  game_.bus().send(GameType::MENU_CHANGE, std::nullopt, rules().fillsBar ? "add" : "");
}

void BaseGatherStep::animateNext() { game_.flaPlay = true; }

void BaseGatherStep::dispose() {
  if (clip_ && rules().stopsWhenDisposed) clip_->stop();
  hooks_.clear();
  tracing_.clear();
  for (const auto& handler : handlers_) handler->dispose();
  handlers_.clear();
  clip_ = {};
  taskBox_ = {};
  // The line was made on the stage, not in the clip, so it has to be removed separately.
  dropTrace();
}

}  // namespace ladle
