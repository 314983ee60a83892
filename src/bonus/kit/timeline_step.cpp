/*
 * Runs a step that lasts until its clip reaches the last frame. play finds the clip, attaches its
 * sound cues and hooks the last frame to end, which unwires the step and then announces the
 * change. Press and release sounds are wired either to the clip or to the whole stage, as the
 * rules say.
 */
#include "bonus/kit/timeline_step.h"
#include "bonus/kit/effects.h"

#include "bonus/kit/bonus_play.h"
#include "bonus/kit/sound_attacher.h"
#include "display/runtime.h"
#include "framework/bus.h"

namespace ladle {
namespace {

using namespace effect;

constexpr int kOnClipGuard = 1;

}  // namespace

void TimelineStep::play(Clip& main) {
  clip_ = main.find("stepMC");
  if (!clip_) return;
  SoundAttacher::SetSfxForMc(clip_.get(), game_.sounds(), game_.rules().stepsLoopClips);
  if (!playsAtOnce_) clip_->gotoAndStop(1);
  clip_->at(clip_->totalFrames(), [this] { end(); });
  if (game_.rules().kinds.timelinePressOnClip) {
    hooks_.on(*clip_, events::kPress, [this] { game_.sfx(kDrag, kOnClipGuard); });
    hooks_.on(*clip_, events::kRelease, [this] { game_.sfx(kDrop, kOnClipGuard); });
    return;
  }
  // A press that sets the clip moving has done its work; only one that changed nothing sounds its release.
  hooks_.on(stage(), events::kPress, [this] {
    game_.sfx(kDrag, kGuard);
    pressedOn_ = clip_ ? clip_->currentFrame() : 0;
  });
  hooks_.on(stage(), events::kRelease, [this] {
    // A press on frame 12 that leads to frame 13 has a silent release; still on 12, the release
    // sounds.
    if (clip_ && clip_->currentFrame() == pressedOn_) game_.sfx(kDrop, kGuard);
  });
}

void TimelineStep::end() {
  // dispose empties clip_, so a second call stops here and the change is announced once.
  if (!clip_) return;
  if (game_.rules().kinds.timelineStopsAtEnd) clip_->stop();
  dispose();
  game_.bus().send(GameType::MENU_CHANGE);
}

void TimelineStep::dispose() {
  hooks_.clear();
  clip_ = {};
}

}  // namespace ladle
