#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "app/application.h"
#include "support/on_display.h"
#include "support/player.h"

namespace ladle {

/// The game, brought to one cooking step of the layered pasta: the title is played to the dish menu, the choices of
/// the earlier steps are set, and the step controller shows the step's frame of the host.
class LayeredPasta : public testing::Test, public Headless<Application> {
 protected:
  struct Made {
    int pasta = 1;
    int variant = 0;
  };

  void enterStep(int step, Made made);

  /// The host's frame, or 0 before it is there.
  static int hostFrame();
  /// The frame of the holder of the step shown.
  static int holderFrame();
  static bool winShows() { return Player::sees("main.win"); }
  /// Copies hints until the win panel shows.
  void cookToTheWin() {
    player.playUntil([] { return winShows(); });
  }
  long timesPlayed(std::string_view sound) { return std::ranges::count(machine.audio().played, std::string(sound)); }

  Player player{runner};
};

}  // namespace ladle
