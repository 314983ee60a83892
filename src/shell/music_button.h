#pragma once

#include "display/button.h"

namespace ladle {

/// The toggle of the background music: frame 1 is on, frame 2 off. All toggles show the same state.
class MusicButton : public Button {
 public:
  explicit MusicButton(const Seed& seed);

  /// Whether the player wants music, even while an advert or a panel has silenced it.
  static bool isOn();

 private:
  static void toggle();
  void showState();
};

}  // namespace ladle
