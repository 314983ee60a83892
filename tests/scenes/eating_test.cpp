#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "contact_sheet.h"
#include "display/art.h"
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

/// The first drawing in a node, or in what it holds.
const Art* firstArt(const Node& node) {
  if (const auto* art = dynamic_cast<const Art*>(&node)) return art;
  for (const auto& child : node.children()) {
    if (const Art* art = firstArt(*child)) return art;
  }
  return nullptr;
}

/// Where the drawings that look like `look` are to be seen under a node, as shown with their entrances and exits,
/// in the hand or on their way; `above` places the node's parent on the stage.
void seenLike(std::uint64_t look, const Node& node, const Matrix& above, std::vector<Point>& seen) {
  const Pose shown = node.shownPose();
  if (!node.visible() || shown.alpha <= 0) return;
  const Matrix place = above * shown.matrix(node.pivot());
  if (const auto* art = dynamic_cast<const Art*>(&node); art && art->look() == look) seen.push_back(place.map(Point{}));
  for (const auto& child : node.children()) seenLike(look, *child, place, seen);
}

/// The ticks the fork takes to come up into the hand, and a tick to spare.
constexpr int kRise = 12;
/// The frame on which the meal takes the fork from the hand.
constexpr int kForkHandedOver = 8;

/// A meal eaten with a fork, and the ice cream, eaten with a spoon. With LADLE_SHEETS set, a sheet shows the last taps
/// and the meal taking the fork over, a picture every other tick.
class ForkInHand : public Eating, public testing::WithParamInterface<int> {
 protected:
  void keep() {
    if (!std::getenv("LADLE_SHEETS") || ++ticks_ % 2 != 0) return;
    sheet_.add(runtime().snapshot(stage(), kStageArea, 0.25), "frame " + std::to_string(meal().currentFrame()));
  }

  void TearDown() override {
    if (const char* folder = std::getenv("LADLE_SHEETS"); folder && sheet_.size() > 0)
      sheet_.save(std::filesystem::path(folder) / ("fork_in_hand_" + std::to_string(GetParam()) + ".png"), 8);
  }

 private:
  ContactSheet sheet_;
  int ticks_ = 0;
};

TEST_P(ForkInHand, LiesOnTheClothThroughTheDrinkIsTakenUpByTheTapAfterItAndHandedOnToTheMeal) {
  serve(GetParam(), 1, 2, 1);
  player.wait(2);
  const Clip& fork = meal().child("gensui");
  const Clip& held = fork.child("held");
  const Point laid{1000, 690};
  EXPECT_EQ(fork.position(), laid) << "where it was placed, and not where the menu was last tapped";
  const Point food = Player::pointOn(meal().child("btn0"));
  const Art* forkArt = firstArt(held);
  ASSERT_NE(forkArt, nullptr);
  const std::uint64_t forkLook = forkArt->look();

  // On every frame there is one fork, and it never leaps while in the hand, nor when the meal takes it over.
  std::optional<Point> last;
  std::optional<Point> handedOver;
  double longest = 0;
  int leapt = 0;
  int frames = 0;
  player.onFrame = [&] {
    std::vector<Point> seen;
    seenLike(forkLook, meal(), meal().parent()->stageMatrix(), seen);
    EXPECT_EQ(seen.size(), 1u) << "on frame " << meal().currentFrame();
    if (seen.size() != 1) return;
    if (last && meal().currentFrame() <= kForkHandedOver + 1 && distance(*last, seen.front()) > longest) {
      longest = distance(*last, seen.front());
      leapt = meal().currentFrame();
    }
    if (last && !handedOver && meal().currentFrame() == kForkHandedOver + 1) handedOver = seen.front() - *last;
    last = seen.front();
    ++frames;
    if (meal().currentFrame() >= 6 && meal().currentFrame() <= 12) keep();
  };
  // The first tap smells the food, and the drink follows: the fork stays where it lay all the while.
  player.tap(food);
  player.wait(kRise);
  EXPECT_LT(distance(held.toStage({}), laid), 1.0) << "it lies on the cloth while the food is smelt";
  player.playUntil([] { return meal().currentFrame() == 3; });
  player.wait(8);
  EXPECT_LT(distance(held.toStage({}), laid), 1.0) << "and while the cup is drunk from";
  EXPECT_GT(held.rotation() + fork.rotation(), 20) << "turned as it lay";
  player.playUntil([] { return meal().currentFrame() == 4; });
  // The tap on the food after the drink takes it up: it sets off from the cloth and travels up into the hand.
  player.press(food);
  EXPECT_GT(distance(held.toStage({}), food), distance(laid, food) / 4);
  player.wait(3);
  const Point onItsWay = held.toStage({});
  EXPECT_GT(distance(onItsWay, laid), 20);
  EXPECT_GT(distance(onItsWay, food), 20);
  player.wait(kRise - 3);
  EXPECT_LT(distance(held.toStage({}), food), 1.0);
  EXPECT_DOUBLE_EQ(held.rotation(), 0) << "upright in the hand, whatever the hand's swing";
  const Point aside = food + Point{-120, 40};
  player.slideTo(aside);
  player.wait(2);
  EXPECT_LT(distance(held.toStage({}), aside), 1.0) << "it follows the finger";
  // The finger slides back to the food, and the hand with it, to dip the fork in.
  const Point spot = Player::pointOn(meal().child("aa"));
  player.slideTo(spot);
  player.release();
  for (const int frame : {6, 7}) {
    player.waitUntil([frame] { return meal().currentFrame() == frame; });
    player.tap(spot);
  }
  // The meal carries it on from the hand to the first piece and then to the second.
  player.waitUntil([] { return meal().currentFrame() == 20; });
  player.onFrame = nullptr;
  EXPECT_GT(frames, 30);
  ASSERT_TRUE(handedOver.has_value());
  EXPECT_LT(distance(*handedOver, Point{}), 30) << "the meal sets out from the hand";
  EXPECT_LT(longest, 100) << "the most the fork moves in one tick, on frame " << leapt;
}

INSTANTIATE_TEST_SUITE_P(Eating, ForkInHand, testing::Values(2, 8));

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
