#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "display/runtime.h"
#include "platform/common/disk.h"
#include "privacy/privacy_policy.h"
#include "sheet/contact_sheet.h"
#include "support/on_display.h"
#include "support/player.h"
#include "support/random_player.h"

namespace ladle {
namespace {

constexpr unsigned kSeeds = 4;          ///< a short run; LADLE_RANDOM_SEEDS asks for more, from LADLE_RANDOM_FIRST_SEED
constexpr long kFramesEach = 3000;      ///< LADLE_RANDOM_FRAMES asks for more
constexpr unsigned kMostStarts = 1000;  ///< of one run; also keeps the seeds of its starts apart from the next run's
constexpr int kMostCovers = 30;         ///< dialogs and adverts on the way to the end of a meal

long fromEnvironment(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value ? std::strtol(value, nullptr, 10) : otherwise;
}

/// What a child taps to close whatever covers the game, or null when nothing does: the leave and resume panels, the
/// no-connection dialogs, the privacy text, the adverts and the device's rating dialog.
const Node* closerOfTheCover() {
  const Node& top = *stage().children().back();
  if (top.name() == "leaveui") return top.find(top.find("leave_ui")->visible() ? "leave_ui.leaveui_no" : "resume_ui");
  if (top.name() == "standInAdvert") return top.find("closeBtn");
  if (top.name() == "standInRate") return top.find("laterBtn");
  if (dynamic_cast<const PrivacyPolicy*>(&top)) return top.find("btnClose");
  return top.find("okBtn");
}

void keepScreen(unsigned seed) {
  const char* folder = std::getenv("LADLE_SHEETS");
  if (!folder) return;
  ContactSheet sheet;
  sheet.add(runtime().snapshot(stage(), kStageArea, 0.5), "seed " + std::to_string(seed));
  sheet.save(std::filesystem::path(folder) / ("random_seed_" + std::to_string(seed) + ".png"), 1);
}

HeadlessOptions onDevice(const TemporaryFolder& data, bool adverts) {
  HeadlessOptions options;
  options.dataFolder = data.path();
  if (adverts) options.settings.adverts = Adverts::StandIn;
  return options;
}

bool inABonusGame() {
  // The step host holds the four bonus games on its frames from "frame9" on.
  const Clip* host = Player::find("main");
  return host && host->currentFrame() >= host->labelFrame("frame9");
}

/// Copies hints to the end of a meal, closing whatever covers the game on the way, as a child would. False where it
/// ends in a bonus game whose later steps, as they are meant to, show no more hints: a parent starts the game again.
bool finishAMeal(HeadlessRunner& runner) {
  Player player(runner);
  const auto replay = [] { return Player::sees("main.btnReplay"); };
  for (int covers = 0; !replay(); ++covers) {
    if (covers == kMostCovers) throw std::runtime_error("something keeps covering the game");
    if (const Node* closer = closerOfTheCover()) {
      player.tap(Player::pointOn(*closer));
      player.wait(2);
    }
    try {
      player.playUntil([&] { return replay() || closerOfTheCover(); });
    } catch (const std::exception&) {
      if (inABonusGame()) return false;
      throw;
    }
  }
  return true;
}

/// What a run of random play came to.
struct Played {
  long frames = 0;
  int starts = 0;
};

Played playThenFinish(unsigned seed, bool adverts) {
  SCOPED_TRACE("seed " + std::to_string(seed) + (adverts ? " with adverts" : " without adverts"));
  const TemporaryFolder data;
  Played played;
  const long frames = fromEnvironment("LADLE_RANDOM_FRAMES", kFramesEach);
  // When the child says yes to leaving, the game starts again from what it kept, and the play goes on.
  for (;; ++played.starts) {
    if (played.starts == kMostStarts) throw std::runtime_error("never reached the end of a meal");
    Headless<Application> game(onDevice(data, adverts));
    RandomPlayer child(game.runner, seed * kMostStarts + played.starts);
    child.play(std::max(0L, frames - played.frames));
    played.frames += child.frames();
    if (game.runner.exited()) continue;
    // Whatever the random child left on the screen, the hints lead on to the end of a meal.
    try {
      if (finishAMeal(game.runner)) return played;
    } catch (...) {
      keepScreen(seed);
      throw;
    }
  }
}

TEST(RandomPlay, NoSeedBreaksTheGameAndTheHintsStillLeadToTheEndOfAMeal) {
  const auto seeds = static_cast<unsigned>(fromEnvironment("LADLE_RANDOM_SEEDS", kSeeds));
  // Runs side by side take seeds of their own.
  const auto first = static_cast<unsigned>(fromEnvironment("LADLE_RANDOM_FIRST_SEED", 1));
  Played all;
  for (unsigned seed = first; seed < first + seeds; ++seed) {
    const Played played = playThenFinish(seed, seed % 2 == 0);
    all.frames += played.frames;
    all.starts += played.starts;
  }
  std::cout << "random play: " << seeds << " seeds, " << all.frames << " frames, " << all.starts << " restarts\n";
}

}  // namespace
}  // namespace ladle
