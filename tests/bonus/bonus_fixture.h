#pragma once

#include <string_view>

#include "app/application.h"
#include "bonus/kit/bonus_entry.h"
#include "framework/progress_bar.h"
#include "scenes/flow/step_host.h"
#include "shell/game_main.h"
#include "support/on_display.h"
#include "support/player.h"

namespace ladle {

/// The whole game, played from the title to a bonus game by its treat on the dish menu.
struct BonusGameTest : testing::Test, Headless<Application> {
  explicit BonusGameTest(HeadlessOptions options = {}) : Headless(std::move(options)) {}

  static StepHost& host() { return gameMain().child<StepHost>("main"); }
  /// The step host's frame, or 0 before it is there.
  static int hostFrame() {
    const Clip* found = Player::find("main");
    return found ? found->currentFrame() : 0;
  }
  /// The game on show, or null.
  static BonusEntry* entry() {
    for (const auto& child : host().children()) {
      if (auto* game = dynamic_cast<BonusEntry*>(child.get())) return game;
    }
    return nullptr;
  }
  static Clip& main() { return *entry()->main(); }
  /// The step on show: its frame less one.
  static int step() { return main().currentFrame() - 1; }
  static ProgressBar& bar() { return main().child<ProgressBar>("progressBar"); }
  /// The between-steps menu, or null while it is not shown.
  static Clip* menu() {
    for (const auto& child : main().children()) {
      if (auto* clip = dynamic_cast<Clip*>(child.get()); clip && clip->symbol().starts_with("oMenu")) return clip;
    }
    return nullptr;
  }

  void toDishMenu() {
    player.playUntil([] { return hostFrame() == 2; });
    player.wait(20);
  }
  /// `treat` 9 to 12: millory, gantrel, roswind, pavolen.
  void open(int treat = 9) {
    player.tap("main.stepMC.mc.btn" + std::to_string(treat));
    player.waitUntil([] { return entry() != nullptr; });
  }
  void press(const Node& node) { player.tap(Player::pointOn(node)); }
  Player player{runner};

  int plays(std::string_view sound) { return static_cast<int>(std::ranges::count(machine.audio().played, sound)); }
};

}  // namespace ladle
