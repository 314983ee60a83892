/*
 * Shares one on/off state among the music buttons. A press flips the state, starts or stops the
 * music and then sends an event on which each button redraws itself.
 */
#include "shell/music_button.h"

#include "display/runtime.h"
#include "shell/music_controller.h"

namespace ladle {
namespace {

constexpr std::string_view kSwitched = "switched";

// Kept by the runtime and not by a button, so the setting outlives the buttons.
struct MusicSwitch : EventDispatcher {
  bool on = true;
};

MusicSwitch& musicSwitch() { return runtime().service<MusicSwitch>(); }

}  // namespace

MusicButton::MusicButton(const Seed& seed) : Button(seed) {
  showState();
  hooks().on(*this, events::kPress, [] { toggle(); });
  hooks().on(musicSwitch(), kSwitched, [this] { showState(); });
}

bool MusicButton::isOn() { return musicSwitch().on; }

void MusicButton::toggle() {
  musicSwitch().on = !isOn();
  if (isOn()) {
    MusicController::getInstance().setBgSoundOn();
  } else {
    MusicController::getInstance().setBgSoundOff();
  }
  // Sent after the flag has changed, because the listeners read it again.
  musicSwitch().dispatchEvent(kSwitched);
}

void MusicButton::showState() { gotoAndStop(isOn() ? 1 : 2); }

}  // namespace ladle
