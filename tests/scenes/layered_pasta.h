#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "contact_sheet.h"
#include "support/playing_game.h"

namespace ladle {

/// The game, brought to one cooking step of the layered pasta: the title is played to the dish menu, the choices of
/// the earlier steps are set, and the step controller shows the step's frame of the host. Where LADLE_SHEETS names a
/// folder, every stop of the step is kept in a contact sheet there.
class LayeredPasta : public PlayingGame {
 protected:
  struct Made {
    int pasta = 1;
    int variant = 0;
  };

  void enterStep(int step, Made made);
  void TearDown() override;

  /// The frame of the holder of the step shown.
  static int holderFrame();
  static bool winShows() { return Player::sees("main.win"); }
  /// Copies hints until the win panel shows.
  void cookToTheWin() {
    player.playUntil([] { return winShows(); });
  }
  long timesPlayed(std::string_view sound) { return std::ranges::count(machine.audio().played, std::string(sound)); }

 private:
  ContactSheet sheet_;
};

}  // namespace ladle
