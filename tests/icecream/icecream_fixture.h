#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "contact_sheet.h"
#include "display/turn.h"
#include "icecream/app.h"
#include "icecream/game.h"
#include "icecream/win_load.h"
#include "shell/game_main.h"
#include "support/on_display.h"
#include "support/player.h"

namespace ladle::icecream {

/// The whole game on a headless machine, past its start, with the ice-cream game started on the stage as its
/// scene would start it, and nothing of the main game in sight.
struct IceCreamGame : testing::Test, Headless<Application> {
  static constexpr int kTicksToTitle = 8 * kFramesPerSecond;

  explicit IceCreamGame(HeadlessOptions options = {}) : Headless(std::move(options)) {
    runner.tick(kTicksToTitle);
    turn::run([this] {
      gameMain().setVisible(false);
      app = stage().add(create<Main>());
    });
    runner.tick();
  }

  Game& game() { return *app->game(); }
  int level() { return game().levelNowNum(); }
  bool windowOpen() { return game().winLoad().visible(); }
  bool played(const std::string& sound) { return std::ranges::count(machine.audio().played, sound) > 0; }
  Node& overlayButton(const char* name) { return game().child("gui").child(name); }
  void tapOn(const Node& node) { player.tap(Player::pointOn(node)); }
  /// Copies the window's hints until the next level is up.
  void passTheWindow() {
    player.playUntil([this] { return !windowOpen() || !app; });
  }
  /// Leaves levels unfinished until the window is on its passage with the given number, going round the levels
  /// that there are.
  void skipToPassage(int passage) {
    for (int done = 1; done < passage; ++done) {
      skipLevel();
      passTheWindow();
    }
    skipLevel();
  }
  void skipLevel() {
    if (level() == kLevelsBuilt - 1) game().resetProgress();
    game().levelNow()->skip();
  }

  static constexpr int kLevelsBuilt = 15;

  /// Keeps a picture of the screen for a contact sheet, which is written where LADLE_SHEETS names a folder.
  void shoot(const std::string& caption) { sheet.add(program.snapshot(), caption); }
  void saveSheet(const std::string& name) {
    if (const char* folder = std::getenv("LADLE_SHEETS")) sheet.save(std::filesystem::path(folder) / name, 4);
  }

  Ref<Main> app;
  Player player{runner};
  ContactSheet sheet;
};

}  // namespace ladle::icecream
