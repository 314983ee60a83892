#pragma once

#include "bonus/kit/sim_button.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {

/// A toggle of one of the effect player's two flags, on the games' four-frame button: it shows the flag, and a click
/// flips it and clicks, which is heard only while effects are on.
class SoundToggle : public SimButton {
 public:
  using Read = bool (SoundManager::*)() const;
  using Write = void (SoundManager::*)(bool);

  SoundToggle(Clip& clip, Read read, Write write);

 protected:
  void btnClix() override;

 private:
  Read read_;
  Write write_;
};

/// Effects on and off.
class BtnSfx : public SoundToggle {
 public:
  explicit BtnSfx(Clip& clip) : SoundToggle(clip, &SoundManager::sfxEnabled, &SoundManager::setSfxEnabled) {}
};

/// The music flag: the game has no music of its own, so only the picture changes.
class BtnMus : public SoundToggle {
 public:
  explicit BtnMus(Clip& clip) : SoundToggle(clip, &SoundManager::musEnabled, &SoundManager::setMusEnabled) {}
};

}  // namespace ladle::icecream
