#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "contact_sheet.h"
#include "display/runtime.h"
#include "shell/choices.h"
#include "support/motion_sheets.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kContactColumns = 4;
constexpr double kSheetScale = 0.25;
constexpr int kTableFrame = 9;    ///< the host's frame where the table is dressed
constexpr int kBottlesLand = 20;  ///< frames from the bottles' coming to their being there to pick

/// A choice that the child makes by its own will rather than by the hint: a child of the scene, tapped on a host frame.
struct Pick {
  int hostFrame = 0;
  const char* child = nullptr;
};

/// One dish, as far as it can be cooked: its card on the menu, the host's frame that the cooking reaches, the bottle
/// that the child picks where the dish offers some, a host frame that the dish leaves out, the child's picks, and the
/// variant of the layered pasta that they lead to, and whether its hands are kept to one at a time.
struct Dish {
  const char* name;
  int card;
  int reachesFrame;
  int bottle = 0;
  int skipsFrame = 0;
  std::array<Pick, 2> picks = {};
  int variant = 0;
  bool oneHand = false;
};

class WholeGame : public PlayingGame, public testing::WithParamInterface<Dish> {
 protected:
  /// Keeps a picture of every new hint, where LADLE_SHEETS names a folder, and of the whole play every few frames
  /// where LADLE_SHEET_EVERY asks for it.
  void keepSheets() {
    const char* folder = std::getenv("LADLE_SHEETS");
    if (!folder) return;
    sheetFolder_ = folder;
    player.onHint = [this](const Clip& hint) {
      sheet_.add(runtime().snapshot(stage(), kStageArea, kSheetScale),
                 std::to_string(hostFrame()) + " " + std::string(hint.symbol()));
    };
    player.onFrame = [this] { motion_.frame([] { return std::to_string(hostFrame()); }); };
  }

  void TearDown() override {
    if (!sheetFolder_.empty() && sheet_.size() > 0)
      sheet_.save(std::filesystem::path(sheetFolder_) / (std::string(GetParam().name) + ".png"), kContactColumns);
    motion_.save(GetParam().name);
  }

 private:
  ContactSheet sheet_;
  MotionSheets motion_;
  std::string sheetFolder_;
};

TEST_P(WholeGame, CooksTheDishFromTheTitleAsAChildWould) {
  const Dish& dish = GetParam();
  keepSheets();
  chooseDish(dish.card);
  EXPECT_EQ(choices().typeID, dish.card);
  if (dish.bottle) {
    const std::string bottle = "main.stepMC.mc.y" + std::to_string(dish.bottle);
    player.playUntil([&] { return Player::sees(bottle); });
    player.wait(kBottlesLand);
    player.tap(bottle);
    EXPECT_EQ(choices().pingID, dish.bottle);
  }
  for (const Pick& pick : dish.picks) {
    if (!pick.child) continue;
    const std::string path = std::string("main.stepMC.mc.") + pick.child;
    player.playUntil([&] { return hostFrame() == pick.hostFrame && Player::sees(path) && Player::hint(); });
    player.tap(path);
  }
  bool skippedFrameShown = false;
  int mostHands = 0;
  player.onFrame = [&, keepingMotion = player.onFrame] {
    if (keepingMotion) keepingMotion();
    skippedFrameShown = skippedFrameShown || hostFrame() == dish.skipsFrame;
    mostHands = std::max(mostHands, Player::handsSeen(stage()));
  };
  player.playUntil([&] { return hostFrame() >= dish.reachesFrame; });
  EXPECT_FALSE(skippedFrameShown);
  if (dish.oneHand) {
    EXPECT_LE(mostHands, 1) << "two hands at once";
  }
  EXPECT_EQ(choices().mainID, dish.variant);
  if (dish.reachesFrame < kTableFrame) return;
  // The table is dressed, the meal is drunk and eaten, and Replay leads back to the dish menu.
  player.playUntil([] { return Player::sees("main.btnReplay"); });
  player.tap("main.btnReplay");
  player.waitUntil([] { return hostFrame() == 2; });
}

INSTANTIATE_TEST_SUITE_P(Dishes, WholeGame,
                         testing::Values(Dish{"noodles_plain", 1, 9, 4, 8}, Dish{"noodles_spinach", 1, 9, 2, 8},
                                         Dish{"layered_quills", 2, 9, 0, 0, {{{4, "a2"}}}},
                                         Dish{"layered_mozzarella", 2, 9, 0, 0, {{{4, "a1"}, {7, "a1"}}}, 1},
                                         Dish{"layered_courgette", 2, 9, 0, 0, {{{4, "a1"}, {7, "a2"}}}, 2},
                                         Dish{"shells", 3, 9}, Dish{"cheesecake", 4, 9},
                                         Dish{"burger", 5, 9, 0, 0, {}, 0, true}, Dish{"spread_cake", 6, 9},
                                         Dish{"pizza", 7, 9}, Dish{"ice_cream", 8, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladle
