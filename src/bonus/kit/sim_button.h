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

/// Switches the game's effects; the click is heard only when they come on.
class BtnSfx : public SimButton {
 public:
  BtnSfx(Clip& clip, SoundManager& sounds);
  void checkPress();

 private:
  void btnClix() override;
  SoundManager& sounds_;
};

/// Switches the game's music.
class BtnMus : public SimButton {
 public:
  BtnMus(Clip& clip, SoundManager& sounds);
  void checkPress();

 private:
  void btnClix() override;
  SoundManager& sounds_;
};

}  // namespace ladle
