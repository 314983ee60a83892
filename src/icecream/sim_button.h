#pragma once

#include "display/clip.h"
#include "icecream/interfaces.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {

/// A button over a clip of four frames: on, on under the pointer, off, off under the pointer.
class SimButton : public IFreeable {
 public:
  explicit SimButton(Clip& clip);
  ~SimButton() override = default;

  void free() override;

 protected:
  static constexpr int kOn = 1;
  static constexpr int kOnHovered = 2;
  static constexpr int kOff = 3;
  static constexpr int kOffHovered = 4;

  virtual void action() {}
  Clip& clip() const { return *clip_; }

 private:
  Ref<Clip> clip_;
  Hooks wiring_;
};

/// A toggle of one of the effect player's two flags: it shows the flag, and a click flips it and clicks, which is
/// heard only while effects are on.
class SoundToggle : public SimButton {
 public:
  using Read = bool (SoundManager::*)() const;
  using Write = void (SoundManager::*)(bool);

  SoundToggle(Clip& clip, Read read, Write write);

 protected:
  void action() override;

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
