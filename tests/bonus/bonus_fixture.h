#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "contact_sheet.h"
#include "support/motion_sheets.h"

#include "app/application.h"
#include "bonus/kit/bonus_entry.h"
#include "display/text/text_field.h"
#include "framework/progress_bar.h"
#include "platform/settings.h"
#include "platform/stores.h"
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
  static int hostFrame() { return Player::hostFrame(); }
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
  /// The between-steps menu, from the end of a step until Next or Menu is pressed: not while it lifts away.
  static Clip* menu() {
    for (const auto& child : main().children()) {
      auto* clip = dynamic_cast<Clip*>(child.get());
      if (!clip || !clip->symbol().starts_with("oMenu")) continue;
      const Clip* inner = clip->find("innerMenu");
      return inner && inner->currentFrame() >= inner->labelFrame("leave") ? nullptr : clip;
    }
    return nullptr;
  }
  /// The menu's panel has dropped in and its buttons answer.
  static bool menuUp() {
    const Clip* inner = entry() && menu() ? menu()->find("innerMenu") : nullptr;
    return inner && !inner->isPlaying() && inner->currentFrame() > 1;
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
  /// Opens the game by its treat at the step its store names, as a child finds it on coming back to it. A game that
  /// opens elsewhere ends the test there, as the player's own failures do, rather than playing on at the wrong step.
  void openAt(const std::string& game, int treat, int saved) {
    platform().stores().open(game).setNumber("level", saved);
    open(treat);
    if (step() != saved) {
      throw std::runtime_error(game + " opened at step " + std::to_string(step()) + ", not at the saved step " +
                               std::to_string(saved));
    }
  }
  /// Plays the whole game to the dish menu, then opens the game there at a saved step.
  void resume(const std::string& game, int treat, int saved) {
    toDishMenu();
    openAt(game, treat, saved);
  }
  void press(const Node& node) { player.tap(Player::pointOn(node)); }
  /// Skips that many steps, pressing Skip as a child would, a moment after each step has come.
  void skip(int steps) {
    for (int skips = 0; skips < steps; ++skips) {
      player.wait(6);
      press(main().child("btnSkip"));
    }
  }
  /// Presses Replay on the finale: the click sounds once, and the game gives way to the dish menu.
  void replayToTheDishes() {
    const int clicks = plays("Sfx_clix");
    press(main().child("btnReplay"));
    EXPECT_EQ(plays("Sfx_clix"), clicks + 1);
    EXPECT_EQ(entry(), nullptr);
    EXPECT_EQ(host().currentFrame(), 2);
    EXPECT_TRUE(gameMain().child("hide_mv").visible());
    runner.tick(kFramesPerSecond);
    EXPECT_FALSE(gameMain().child("hide_mv").visible());
  }

  /// With LADLE_SHEETS set, each step's stops are kept as its contact sheet, as the child saw them: each new hint,
  /// and whatever else the test looks at; with LADLE_SHEET_EVERY also the whole play every few frames.
  struct Sheets {
    Sheets(std::string_view game, Player& player) : game(game), folder(std::getenv("LADLE_SHEETS")), player(player) {
      player.onHint = [this](const Clip& hint) { look(std::string(hint.symbol())); };
      // The game may be gone, back to the dish menu, by the time a picture is due.
      player.onFrame = [this] {
        motion.frame(
            [] { return entry() && entry()->main() ? "step " + std::to_string(step()) : std::string("menu"); });
      };
    }
    Sheets(const Sheets&) = delete;
    Sheets& operator=(const Sheets&) = delete;
    ~Sheets() {
      player.onHint = nullptr;
      player.onFrame = nullptr;
      motion.save(game);
    }
    void look(const std::string& what) {
      if (folder) sheet.add(runtime().snapshot(), "step " + std::to_string(step()) + " " + what);
    }
    void keep(int shown) {
      if (!folder || sheet.size() == 0) return;
      sheet.save(std::filesystem::path(folder) / (game + "_step" + std::to_string(shown) + ".png"), 4);
      sheet = {};
    }
    std::string game;
    const char* folder;
    ContactSheet sheet;
    MotionSheets motion;
    Player& player;
  };

  /// Plays each step from the first to the finale as a child does: by copying its hints, or, where `ownWay` says it
  /// has played the step, its own way. Each step must fill the bar with its last action (`ticks`, by step).
  void playToTheFinale(Sheets& sheets, std::span<const int> ticks, const std::function<bool(int)>& ownWay,
                       const std::function<void(int)>& afterEach = {}) {
    const int finale = static_cast<int>(ticks.size()) + 1;
    std::string wellDone;
    for (int shown = 1; shown < finale; ++shown) {
      SCOPED_TRACE("step " + std::to_string(shown));
      ASSERT_EQ(step(), shown);
      if (!ownWay(shown)) player.playUntil([] { return menu() != nullptr; });
      if (const auto* word = menu() ? menu()->find<TextField>("innerMenu.menu.txt") : nullptr) wellDone = word->text();
      EXPECT_EQ(bar().currentStep(), ticks[static_cast<std::size_t>(shown - 1)])
          << "the bar fills with the last action";
      player.wait(16);
      sheets.look("done");
      sheets.keep(shown);
      player.playUntil([shown] { return step() == shown + 1; });
      if (afterEach) afterEach(shown);
    }
    player.wait(kFinaleSettles);
    sheets.look("finale");
    sheets.keep(finale);
    EXPECT_EQ(step(), finale);
    const auto* praise = main().find<TextField>("stepMC.praise.txt");
    ASSERT_NE(praise, nullptr);
    EXPECT_FALSE(wellDone.empty());
    EXPECT_EQ(praise->text(), wellDone) << "the finale's ribbon says what the well-done panel said between the steps";
  }

  Player player{runner};
  /// Ticks for the finale's ribbon to drop and its dish to pop in, before it is looked at.
  static constexpr int kFinaleSettles = 30;

  int plays(std::string_view sound) { return static_cast<int>(std::ranges::count(machine.audio().played, sound)); }
};

/// Another seed: chance decides how a step's knife sweeps, turns and aims.
inline HeadlessOptions seeded(std::uint64_t seed) {
  HeadlessOptions options;
  options.seed = seed;
  return options;
}

inline HeadlessOptions withStandInAdverts() {
  HeadlessOptions options;
  options.settings.adverts = Adverts::StandIn;
  return options;
}

/// The game where adverts are shown: a treat opens after a rewarded advert, and step 7 asks for an interstitial.
struct BonusGameWithAdverts : BonusGameTest {
  BonusGameWithAdverts() : BonusGameTest(withStandInAdverts()) {}
  static Clip* advert() { return stage().find("standInAdvert"); }
  void closeWhenShown() {
    player.waitUntil([] { return advert() != nullptr; }, 10 * kFramesPerSecond);
    player.wait(6 * kFramesPerSecond);
    press(advert()->child("closeBtn"));
    player.wait(kFramesPerSecond);
  }
  /// Past the title's advert to the dish menu, and into a treat behind its own.
  void openPastTheAdverts(int treat) {
    player.playUntil([] { return advert() != nullptr; });
    closeWhenShown();
    player.waitUntil([] { return hostFrame() == 2; });
    player.wait(3 * kFramesPerSecond);
    player.tap("main.stepMC.mc.btn" + std::to_string(treat));
    closeWhenShown();
    player.waitUntil([] { return entry() != nullptr; });
  }
  /// From step 6, skips into the seventh: the step is there behind the interstitial it asks for, and plays on once
  /// that is closed.
  void skipIntoTheAdvertedStep() {
    player.wait(6);
    press(main().child("btnSkip"));
    EXPECT_EQ(step(), 7) << "the step is there behind the advert";
    EXPECT_TRUE(gameMain().preloaderActive());
    closeWhenShown();
    EXPECT_FALSE(gameMain().preloaderActive());
    EXPECT_EQ(step(), 7);
  }
};

}  // namespace ladle
