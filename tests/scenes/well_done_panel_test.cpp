#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "display/runtime.h"
#include "display/text/text_field.h"
#include "scenes/flow/win_panel_pictures.h"
#include "shell/choices.h"
#include "steps/main_steps.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kDishes = 8;
constexpr int kPlatedDishes = 7;  ///< the ice cream, dish 8, stands in its glass instead
constexpr int kPraiseFrame = 12;  ///< the ribbon has unrolled and the praise is written
constexpr int kPanelSettled = 20;
constexpr int kLeastBeat = 12;  ///< frames in which the finished food is seen alone before the panel darkens the screen
constexpr int kTableFrame = steps::kDecoration + 1;
constexpr const char* kWholeDish = "the whole dish";

/// The clips placed directly in a symbol built with the player's present choices.
std::set<std::string> clipsIn(const Clip& clip) {
  std::set<std::string> clips;
  for (const auto& child : clip.children()) {
    if (const auto* placed = dynamic_cast<const Clip*>(child.get())) clips.emplace(placed->symbol());
  }
  return clips;
}

std::set<std::string> clipsIn(const char* symbol) { return clipsIn(*createSymbol(symbol)); }

class WellDonePanel : public PlayingGame {};

TEST_F(WellDonePanel, ShowsTheChosenDishAsItIsServed) {
  for (int dish = 1; dish <= kPlatedDishes; ++dish) {
    choices().typeID = dish;
    EXPECT_TRUE(clipsIn("scenes/flow/made_dish").contains("served_" + std::to_string(dish))) << "dish " << dish;
  }
}

TEST_F(WellDonePanel, HasADrawingForEveryStepPictureAndTheWholeDishForTheRest) {
  Owned<Clip> pictures = createSymbol("scenes/flow/step_dish");
  for (int dish = 1; dish <= kDishes; ++dish) {
    for (int step = steps::kCooking1; step <= steps::kEating; ++step) {
      const std::string_view label = stepPicture(dish, step);
      if (!label.empty()) {
        EXPECT_GT(pictures->labelFrame(label), 1) << "dish " << dish << ", step " << step;
      }
    }
  }
  EXPECT_EQ(stepPicture(5, steps::kCooking6), "") << "the burger's last step finishes the burger";
  EXPECT_EQ(stepPicture(0, steps::kCooking3), "");
  EXPECT_TRUE(clipsIn(*pictures).contains("made_dish"));
}

TEST_F(WellDonePanel, EveryPictureFitsBetweenTheButtonsAboveThePanelsRim) {
  // Around the picture's place: the buttons stand 200 to either side, the ribbon above and the rim below.
  const Rect room{-152, -130, 304, 210};
  Owned<Clip> pictures = createSymbol("scenes/flow/step_dish");
  for (int frame = 1; frame <= pictures->totalFrames(); ++frame) {
    pictures->gotoAndStop(frame);
    const Rect drawn = pictures->bounds();
    EXPECT_EQ(room.united(drawn), room) << pictures->currentLabel() << ": " << drawn.x << ", " << drawn.y << ", "
                                        << drawn.width << " x " << drawn.height;
  }
}

struct Cooked {
  const char* name;
  int card;
  std::vector<std::string> made;  ///< the pictures on the panels, in the order they open
};

/// Keeps a picture of every settled panel, where LADLE_SHEETS names a folder.
class EveryPanel : public WellDonePanel, public testing::WithParamInterface<Cooked> {
 protected:
  void keep(const std::string& caption) {
    if (std::getenv("LADLE_SHEETS")) sheet_.add(runtime().snapshot(stage(), kStageArea, kSheetScale), caption);
  }

  void TearDown() override {
    if (const char* folder = std::getenv("LADLE_SHEETS"); folder && sheet_.size() > 0)
      sheet_.save(std::filesystem::path(folder) / ("panels_" + std::string(GetParam().name) + ".png"), kColumns);
  }

 private:
  static constexpr double kSheetScale = 0.5;
  static constexpr int kColumns = 4;
  ContactSheet sheet_;
};

TEST_P(EveryPanel, ShowsWhatTheStepJustDoneMade) {
  chooseDish(GetParam().card);
  std::vector<std::string> made;
  bool settled = false;
  int praiseTooSoon = 0;
  int waiting = 0;
  std::vector<int> beats;  ///< for each panel, the frames it was open before it came over the food
  player.onFrame = [&] {
    const Clip* panel = Player::find("main.win");
    if (panel && Player::sees("main.win") && panel->currentFrame() == 1) {
      ++waiting;
    } else if (waiting > 0) {
      beats.push_back(waiting);
      waiting = 0;
    }
    // The praise shows with its ribbon, not before it, though it still holds the words of the last panel.
    const TextField* praise = panel ? panel->find<TextField>("txt") : nullptr;
    if (praise && Player::sees("main.win") && panel->currentFrame() < kPraiseFrame && praise->visible() &&
        praise->alpha() > 0 && !praise->text().empty()) {
      ++praiseTooSoon;
    }
    const bool now = panel && Player::sees("main.win") && panel->currentFrame() == kPanelSettled;
    if (now && !settled) {
      const Clip& picture = panel->child("made");
      const std::string_view label = picture.currentLabel();
      made.emplace_back(label.empty() && clipsIn(picture).contains("made_dish") ? kWholeDish : label);
      keep(made.back());
    }
    settled = now;
  };
  player.playUntil([] { return Player::hostFrame() >= kTableFrame; });
  EXPECT_EQ(made, GetParam().made);
  EXPECT_EQ(praiseTooSoon, 0) << "frames that showed the praise before its ribbon";
  EXPECT_EQ(beats.size(), made.size());
  for (const int beat : beats) EXPECT_GE(beat, kLeastBeat) << "the panel came over the food too soon";
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, EveryPanel,
    testing::Values(Cooked{"burger", 5, {"onion_fried", "mince_seasoned", "patty_stuffed", kWholeDish}},
                    Cooked{"noodles", 1, {"pasta_boiled", "sauce_in_bowl", kWholeDish}},
                    Cooked{"layered", 2, {"vegetables_cut", "vegetable_sauce_in_bowl", "layers_built", "layers_baked"}},
                    Cooked{"shells", 3, {"filling_cut", "filling_mixed", "shells_stuffed", "shells_baked"}},
                    Cooked{"cheesecake", 4, {"cake_in_tin", "cake_frozen"}},
                    Cooked{"spread_cake", 6, {"cake_rounds", "nuts_caught", "nuts_peeled", "cake_baked"}},
                    Cooked{"pizza", 7, {"toppings_cut", "pizza_topped", "pizza_baked", kWholeDish}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladle
