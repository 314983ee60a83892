#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/application.h"
#include "contact_sheet.h"
#include "display/runtime.h"
#include "platform/headless/headless_platform.h"
#include "scenes/flow/eating/eating_scene.h"
#include "scenes/flow/step_host.h"
#include "shell/choices.h"
#include "shell/tool.h"
#include "steps/main_steps.h"
#include "support/motion_sheets.h"
#include "support/on_display.h"
#include "support/player.h"

namespace ladle {
namespace {

constexpr const char* kMeal = "main.stepMC.mc";

Clip& meal() { return *Player::find(kMeal); }

/// The pieces of food still on the plate: the placed meal drawings that are not on their way to the mouth.
int piecesLeft(int dish) {
  const std::string served = "served_" + std::to_string(dish);
  return static_cast<int>(std::ranges::count_if(meal().children(), [&](const auto& child) {
    const auto* clip = dynamic_cast<const Clip*>(child.get());
    return clip && clip->symbol() == served && child->visible();
  }));
}

/// The meal of a dish on a table set with the given things, entered as the decoration's Next would enter it.
class Eating : public testing::Test, public Headless<Application> {
 protected:
  void serve(int dish, int plate, int cup, int third) {
    player.playUntil([] { return Player::hostFrame() == steps::kMenu + 1; });
    choices().typeID = dish;
    choices().dieID = plate;
    choices().beiID = cup;
    choices().tongID = third;
    auto& host = dynamic_cast<StepHost&>(*Player::find("main"));
    host.setSouce(steps::kDecoration);
    host.distory();
    player.waitUntil([] { return Player::find(kMeal) != nullptr; });
    machine.audio().played.clear();
  }

  int timesPlayed(std::string_view sound) {
    return static_cast<int>(std::ranges::count(machine.audio().played, sound));
  }

  Player player{runner};
};

struct Table {
  int dish;
  int plate, cup, third;
};

class EveryMeal : public Eating, public testing::WithParamInterface<Table> {
 protected:
  void keep(const std::string& caption) { sheet_.add(runtime().snapshot(stage(), kStageArea, 0.25), caption); }

  void TearDown() override {
    if (const char* folder = std::getenv("LADLE_SHEETS"); folder && sheet_.size() > 0)
      sheet_.save(std::filesystem::path(folder) / ("meal_" + std::to_string(GetParam().dish) + ".png"), 6);
    motion_.save("meal_" + std::to_string(GetParam().dish));
  }

  ContactSheet sheet_;
  MotionSheets motion_;
};

TEST_P(EveryMeal, IsDrunkFromTheChosenCupAndEatenBiteByBiteUntilCrumbsAreLeft) {
  const Table& table = GetParam();
  const EatingCopy& copy = EatingScene::copyFor(table.dish);
  serve(table.dish, table.plate, table.cup, table.third);
  for (const char* plate : copy.plates) EXPECT_EQ(meal().child(plate).currentFrame(), table.plate);
  EXPECT_EQ(meal().child(copy.cup).currentFrame(), table.cup);
  EXPECT_EQ(meal().child(copy.third).currentFrame(), table.third);
  const int pieces = piecesLeft(table.dish);
  EXPECT_EQ(pieces, static_cast<int>(copy.bites.size()));
  keep("before");
  // A picture on each frame that follows a tap, and on the way of each bite: reached, lifted and eaten.
  int shown = 0;
  player.onFrame = [&] {
    const int frame = meal().currentFrame();
    motion_.frame([frame] { return std::to_string(frame); });
    const bool biting =
        std::ranges::any_of(copy.bites, [&](int bite) { return frame == bite - 5 || frame == bite - 2; });
    if (frame != std::exchange(shown, frame) && (frame <= 8 || biting)) keep(std::to_string(frame));
    if (frame > 3 && frame < copy.end) {
      EXPECT_EQ(meal().child("mc").currentFrame(), table.cup) << "the cup drunk from";
    }
  };
  player.playUntil([] { return Player::sees("main.btnReplay"); });
  player.onFrame = nullptr;
  player.wait(20);
  keep("after");
  EXPECT_EQ(meal().currentFrame(), copy.end);
  EXPECT_EQ(piecesLeft(table.dish), 0);
  EXPECT_TRUE(Player::sees("main.btnRestart"));
  EXPECT_FALSE(Player::sees(std::string(kMeal) + ".btn0"));
  EXPECT_EQ(timesPlayed(copy.drink), 1);
  EXPECT_EQ(timesPlayed("He"), table.cup == 1 ? 0 : 1);
  EXPECT_EQ(timesPlayed("Chi"), static_cast<int>(copy.bites.size()));
  EXPECT_EQ(timesPlayed("win2"), 1);
  // Nothing more is eaten.
  player.tap(Player::pointOn(meal()));
  player.wait(30);
  EXPECT_EQ(meal().currentFrame(), copy.end);
}

INSTANTIATE_TEST_SUITE_P(Dishes, EveryMeal,
                         testing::Values(Table{1, 1, 1, 1}, Table{2, 7, 2, 20}, Table{3, 16, 5, 9}, Table{4, 3, 11, 4},
                                         Table{5, 20, 20, 13}, Table{6, 12, 8, 17}, Table{7, 5, 14, 6},
                                         Table{8, 12, 3, 18}),
                         [](const auto& info) { return "dish" + std::to_string(info.param.dish); });

TEST_F(Eating, TheBoardSlidesAwayFullAsTheDecorationLeftItWithThePlateOnTheTableRinged) {
  serve(1, 2, 1, 1);
  player.wait(1);
  const Clip& list = meal().child("board.list2.itemList2");
  for (const char* card : {"p1", "p2", "p3", "p4"}) {
    EXPECT_TRUE(list.child(card).visible()) << card;
    EXPECT_DOUBLE_EQ(list.child(card).shownPose().alpha, 1) << card << " is there from the first picture";
  }
  EXPECT_TRUE(list.child("p2.chosen").visible());
  EXPECT_FALSE(list.child("p1.chosen").visible());
  EXPECT_EQ(meal().child("board.itemList3.item1").currentFrame(), 2) << "the plates' tab, whose list it shows";
}

TEST_F(Eating, TheForkLiesByThePlateThroughTheTapsAndTheDrinkWhileTheHandFollowsTheFinger) {
  serve(2, 1, 2, 1);
  player.wait(2);
  const Clip& fork = meal().child("gensui");
  // Where it was placed, and not where the menu was last tapped.
  const Point laid{1000, 690};
  EXPECT_EQ(fork.position(), laid);
  const Clip& held = fork.child("held");
  const auto liesThere = [&] {
    return fork.visible() && held.alpha() == 1 && distance(held.toStage({}), laid) < 1.0 &&
           held.rotation() + fork.rotation() > 20;
  };
  const Point food = Player::pointOn(meal().child("btn0"));
  player.press(food);
  EXPECT_EQ(fork.parent()->toStage(fork.position()), food);
  const Point aside = food + Point{-120, 40};
  player.slideTo(aside);
  player.wait(3);
  EXPECT_EQ(fork.parent()->toStage(fork.position()), aside);
  EXPECT_TRUE(liesThere()) << "no fork stands in the food while the cup is asked for";
  player.release();
  // Neither the drink nor the taps that cool the food take it up.
  bool stayed = true;
  player.onFrame = [&] { stayed = stayed && liesThere(); };
  player.playUntil([] { return meal().currentFrame() == 7; });
  player.onFrame = nullptr;
  EXPECT_TRUE(stayed);
}

TEST_F(Eating, TheCheesecakeShowsTheCreamItWasMadeWith) {
  Tool::pingID() = 3;
  serve(4, 1, 1, 1);
  EXPECT_EQ(meal().child("tort").currentFrame(), 3);
  player.playUntil([] { return Player::find("main.stepMC.mc.part_tort") != nullptr; });
  EXPECT_EQ(meal().child("part_tort").currentFrame(), 3);
}

TEST_F(Eating, ATeardownDuringTheDrinkEndsItsSoundAndItsWait) {
  serve(3, 1, 4, 1);
  player.playUntil([] { return meal().currentFrame() == 3; });
  Ref<Clip> scene = &meal();
  dynamic_cast<EatingScene&>(*scene).distory();
  EXPECT_EQ(machine.audio().stopped.size() > 0 && std::ranges::count(machine.audio().stopped, "He") > 0, true);
  scene->child("mc").dispatchEvent("endOK");
  player.wait(5);
  EXPECT_EQ(scene->currentFrame(), 3);
}

TEST_F(Eating, RestartDressesTheTableAgainAndReplayGoesBackToTheMenu) {
  serve(5, 4, 4, 4);
  player.playUntil([] { return Player::sees("main.btnRestart"); });
  player.tap("main.btnRestart");
  player.waitUntil([] { return Player::hostFrame() == steps::kDecoration + 1; });
  EXPECT_EQ(dynamic_cast<StepHost&>(*Player::find("main")).souce(), steps::kDecoration);
  // A new table starts with the first of everything.
  player.waitUntil([] { return Player::find("main.stepMC.mc.Show.LV2") != nullptr; });
  EXPECT_EQ(Player::find("main.stepMC.mc.Show.LV2")->currentFrame(), 1);
  player.playUntil([] { return Player::sees("main.btnReplay"); });
  choices().pingID = 2;
  player.tap("main.btnReplay");
  player.waitUntil([] { return Player::hostFrame() == steps::kMenu + 1; });
  EXPECT_EQ(choices().typeID, 5);
  EXPECT_EQ(choices().pingID, 2);
  EXPECT_EQ(choices().beiID, 1);
}

TEST_F(Eating, AChildWhoCopiesTheHintsAfterTheMealIsLedBackToTheMenu) {
  serve(1, 2, 3, 4);
  player.playUntil([] { return Player::hostFrame() == steps::kMenu + 1; });
  EXPECT_EQ(choices().beiID, 1);
}

TEST_F(Eating, TheSavedPictureIsAJpegOfTheTable) {
  serve(3, 2, 2, 2);
  // Saved in the middle of the meal, the picture brings no Replay along: the meal goes on to its end.
  player.wait(2);
  player.tap("main.btnSave");
  ASSERT_EQ(machine.saveDialog().saved.size(), 1u);
  EXPECT_EQ(machine.saveDialog().saved[0].filename(), "traceImg.jpg");
  EXPECT_FALSE(Player::sees("main.btnReplay"));
  EXPECT_TRUE(Player::sees("main.btnSave"));

  player.playUntil([] { return Player::sees("main.btnReplay"); });
  player.tap("main.btnSave");
  player.wait(5);
  ASSERT_EQ(machine.saveDialog().saved.size(), 2u);
  std::ifstream file(machine.saveDialog().saved.back(), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), {});
  ASSERT_GT(bytes.size(), 20'000u);
  EXPECT_EQ(bytes.substr(0, 3), std::string("\xFF\xD8\xFF"));
  EXPECT_TRUE(Player::sees("main.btnReplay"));
  EXPECT_TRUE(Player::sees("main.btnSound"));
}

}  // namespace
}  // namespace ladle
