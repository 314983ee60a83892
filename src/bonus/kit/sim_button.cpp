/*
 * Runs a four-frame button: hovering moves between the plain and the lit frame, and a click goes
 * to the virtual btnClix. The plain button calls its callback there, while a sound toggle flips
 * its picture and passes the new state to the sound manager. The two toggles differ only in the
 * switch they read and write.
 */
#include "bonus/kit/sim_button.h"

#include "bonus/kit/effects.h"
#include "bonus/kit/sound_manager.h"

namespace ladle {
namespace {

using effect::kClick;

bool showsOn(const Clip& clip) { return clip.currentFrame() <= SimButton::kOnOver; }

/// Flips a toggle's picture and tells whether it is now on.
bool flip(Clip& clip) {
  // Frames 1 and 2 count as on. A click lands on the lit frame of the other state, as the pointer
  // is still there: 2 goes to 4, and 4 to 2.
  const bool on = !showsOn(clip);
  clip.gotoAndStop(on ? SimButton::kOnOver : SimButton::kOffOver);
  return on;
}

}  // namespace

SimButton::SimButton(Clip& spr, std::function<void()> clixEvn) : spr_(spr), clixEvn_(std::move(clixEvn)) {
  spr.stop();
  wired_.on(spr, events::kClick, [this] { btnClix(); });
  wired_.on(spr, events::kOver, [this] {
    const int frame = spr_->currentFrame();
    if (frame == kOn || frame == kOff) spr_->gotoAndStop(frame + 1);
  });
  wired_.on(spr, events::kOut, [this] {
    const int frame = spr_->currentFrame();
    if (frame == kOnOver || frame == kOffOver) spr_->gotoAndStop(frame - 1);
  });
}

void SimButton::free() {
  wired_.clear();
  spr_ = {};
}

void SimButton::btnClix() {
  if (clixEvn_) clixEvn_();
}

void SoundToggle::checkPress() {
  if (clip()) clip()->gotoAndStop(state() ? kOn : kOff);
}

void SoundToggle::btnClix() {
  setState(flip(*clip()));
  // Played after the switch is set, so turning effects off is silent and turning them on is heard.
  sounds_.sfx(kClick);
}

// checkPress is called here and not in SoundToggle's constructor, where state() is still pure
// virtual.
BtnSfx::BtnSfx(Clip& clip, SoundManager& sounds) : SoundToggle(clip, sounds) { checkPress(); }
bool BtnSfx::state() const { return sounds_.sfxEnabled(); }
void BtnSfx::setState(bool on) { sounds_.setSfxEnabled(on); }

BtnMus::BtnMus(Clip& clip, SoundManager& sounds) : SoundToggle(clip, sounds) { checkPress(); }
bool BtnMus::state() const { return sounds_.musEnabled(); }
void BtnMus::setState(bool on) { sounds_.setMusEnabled(on); }

}  // namespace ladle
