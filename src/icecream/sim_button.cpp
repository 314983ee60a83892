/*
 * Shows and flips a sound flag through the two member pointers it is given, so one class serves
 * both toggles.
 */
#include "icecream/sim_button.h"

namespace ladle::icecream {

SoundToggle::SoundToggle(Clip& clip, Read read, Write write) : SimButton(clip), read_(read), write_(write) {
  clip.setHandCursor(true);
  clip.gotoAndStop((SoundManager::INS().*read_)() ? kOn : kOff);
}

void SoundToggle::btnClix() {
  auto& sounds = SoundManager::INS();
  const bool on = !(sounds.*read_)();
  (sounds.*write_)(on);
  if (clip()) clip()->gotoAndStop(on ? kOnOver : kOffOver);
  // Played after the flag is written, so switching effects on is heard.
  sounds.sfx(SoundManager::kClick);
}

}  // namespace ladle::icecream
