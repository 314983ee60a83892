#include "bonus/kit/sim_button.h"

#include "bonus/kit/sound_manager.h"

namespace ladle {
namespace {

constexpr int kClick = 0;

bool showsOn(const Clip& clip) { return clip.currentFrame() <= SimButton::kOnOver; }

/// Flips a toggle's picture and tells whether it is now on.
bool flip(Clip& clip) {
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

BtnSfx::BtnSfx(Clip& clip, SoundManager& sounds) : SimButton(clip), sounds_(sounds) { checkPress(); }

void BtnSfx::checkPress() {
  if (clip()) clip()->gotoAndStop(sounds_.sfxEnabled() ? kOn : kOff);
}

void BtnSfx::btnClix() {
  sounds_.setSfxEnabled(flip(*clip()));
  sounds_.sfx(kClick);
}

BtnMus::BtnMus(Clip& clip, SoundManager& sounds) : SimButton(clip), sounds_(sounds) { checkPress(); }

void BtnMus::checkPress() {
  if (clip()) clip()->gotoAndStop(sounds_.musEnabled() ? kOn : kOff);
}

void BtnMus::btnClix() {
  sounds_.setMusEnabled(flip(*clip()));
  sounds_.sfx(kClick);
}

}  // namespace ladle
