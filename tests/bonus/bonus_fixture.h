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

/// The whole game, taken to the dish menu, from which a test opens a bonus game as the menu's button would.
struct BonusGameTest : testing::Test, Headless<Application> {
  static constexpr int kTicksToTitle = 8 * kFramesPerSecond;

  static StepHost& host() { return gameMain().child<StepHost>("main"); }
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
      if (auto* clip = dynamic_cast<Clip*>(child.get()); clip && clip->symbol() == "oMenuMLY") return clip;
    }
    return nullptr;
  }

  void toDishMenu() {
    runner.tick(kTicksToTitle);
    player.tap(host().child("stepMC.btnPlay").toStage({}));
  }
  void open(std::string_view label = "frame9") {
    host().openBonusGame(label);
    runner.tick(1);
  }
  void press(const Node& node) { player.tap(Player::pointOn(node)); }
  int plays(std::string_view sound) { return static_cast<int>(std::ranges::count(machine.audio().played, sound)); }

  Player player{runner};
};

}  // namespace ladle
