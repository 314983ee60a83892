#pragma once

#include <functional>

#include "display/clip.h"

namespace ladle {

/// A four-frame button: 1 on, 2 on under the pointer, 3 off, 4 off under the pointer.
class SimButton {
 public:
  static constexpr int kOn = 1;
  static constexpr int kOnOver = 2;
  static constexpr int kOff = 3;
  static constexpr int kOffOver = 4;

  explicit SimButton(Clip& spr, std::function<void()> clixEvn = {});
  virtual ~SimButton() = default;
  SimButton(const SimButton&) = delete;
  SimButton& operator=(const SimButton&) = delete;

  /// Unwires the clip.
  void free();

 protected:
  virtual void btnClix();
  Clip* clip() const { return spr_.get(); }

 private:
  Ref<Clip> spr_;
  std::function<void()> clixEvn_;
  Hooks wired_;
};

class SoundManager;

/// A switch of the game's sounds on a four-frame clip. The click is heard only while effects are on.
class SoundToggle : public SimButton {
 public:
  /// Shows the state as it is.
  void checkPress();

 protected:
  SoundToggle(Clip& clip, SoundManager& sounds) : SimButton(clip), sounds_(sounds) {}
  virtual bool state() const = 0;
  virtual void setState(bool on) = 0;
  SoundManager& sounds_;

 private:
  void btnClix() override;
};

/// Switches the game's effects.
class BtnSfx : public SoundToggle {
 public:
  BtnSfx(Clip& clip, SoundManager& sounds);

 private:
  bool state() const override;
  void setState(bool on) override;
};

/// Switches the game's music.
class BtnMus : public SoundToggle {
 public:
  BtnMus(Clip& clip, SoundManager& sounds);

 private:
  bool state() const override;
  void setState(bool on) override;
};

}  // namespace ladle
