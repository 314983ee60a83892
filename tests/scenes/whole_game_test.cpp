#include <cstdlib>
#include <filesystem>
#include <string>

#include "contact_sheet.h"
#include "display/runtime.h"
#include "shell/choices.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kContactColumns = 4;
constexpr double kSheetScale = 0.25;
constexpr int kTableFrame = 9;  ///< the host's frame where the table is dressed

/// One dish, as far as it can be cooked: its card on the menu, and the host's frame that the cooking reaches.
struct Dish {
  const char* name;
  int card;
  int reachesFrame;
};

class WholeGame : public PlayingGame, public testing::WithParamInterface<Dish> {
 protected:
  /// Keeps a picture of every new hint, where LADLE_SHEETS names a folder.
  void keepSheets() {
    if (const char* folder = std::getenv("LADLE_SHEETS")) {
      sheetFolder_ = folder;
      player.onHint = [this](const Clip& hint) {
        const Picture shot = runtime().snapshot(stage(), kStageArea, kSheetScale);
        sheet_.add(shot, std::to_string(hostFrame()) + " " + std::string(hint.symbol()));
      };
    }
  }

  void TearDown() override {
    if (!sheetFolder_.empty() && sheet_.size() > 0)
      sheet_.save(std::filesystem::path(sheetFolder_) / (std::string(GetParam().name) + ".png"), kContactColumns);
  }

 private:
  ContactSheet sheet_;
  std::string sheetFolder_;
};

TEST_P(WholeGame, CooksTheDishFromTheTitleAsAChildWould) {
  const Dish& dish = GetParam();
  keepSheets();
  chooseDish(dish.card);
  EXPECT_EQ(choices().typeID, dish.card);
  player.playUntil([&] { return hostFrame() >= dish.reachesFrame; });
  if (dish.reachesFrame < kTableFrame) return;
  // The table is dressed, the meal is drunk and eaten, and Replay leads back to the dish menu.
  player.playUntil([] { return Player::sees("main.btnReplay"); });
  player.tap("main.btnReplay");
  player.waitUntil([] { return hostFrame() == 2; });
}

INSTANTIATE_TEST_SUITE_P(Dishes, WholeGame,
                         testing::Values(Dish{"shells", 3, 9}, Dish{"burger", 5, 9}, Dish{"spread_cake", 6, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladle
