#include "icecream/sim_button.h"

namespace ladle::icecream {

SimButton::SimButton(Clip& clip) : clip_(clip) {
  clip.stop();
  clip.setHandCursor(true);
  wiring_.on(clip, events::kPress, [this] { action(); });
  wiring_.on(clip, events::kOver, [this] {
    const int frame = clip_->currentFrame();
    if (frame == kOn || frame == kOff) clip_->gotoAndStop(frame + 1);
  });
  wiring_.on(clip, events::kOut, [this] {
    const int frame = clip_->currentFrame();
    if (frame == kOnHovered || frame == kOffHovered) clip_->gotoAndStop(frame - 1);
  });
}

void SimButton::free() {
  wiring_.clear();
  if (clip_) clip_->setHandCursor(false);
}

SoundToggle::SoundToggle(Clip& clip, Read read, Write write) : SimButton(clip), read_(read), write_(write) {
  clip.gotoAndStop((SoundManager::INS().*read_)() ? kOn : kOff);
}

void SoundToggle::action() {
  auto& sounds = SoundManager::INS();
  const bool on = !(sounds.*read_)();
  (sounds.*write_)(on);
  clip().gotoAndStop(on ? kOnHovered : kOffHovered);
  sounds.sfx(SoundManager::kClick);
}

}  // namespace ladle::icecream
