#include <string>
#include <vector>

#include "shell/choices.h"
#include "support/playing_game.h"
#include "support/stage_sheet.h"

namespace ladle {
namespace {

constexpr const char* kStrip = "main.stepMC.select_mc";

class DishMenu : public PlayingGame {
 protected:
  void SetUp() override {
    player.playUntil([] { return hostFrame() == 2; });
    player.wait(20);
  }
  static double stripX() { return Player::find(kStrip)->x(); }
  static std::string card(int number) { return std::string(kStrip) + ".p" + std::to_string(number); }
};

TEST_F(DishMenu, AFlingScrollsTheStripWithinItsBoundsAndChoosesNothing) {
  player.press({900, 320});
  player.slideTo({300, 320});
  player.release();
  player.wait(30);
  EXPECT_LT(stripX(), 3.5);
  EXPECT_GE(stripX(), -938.5);
  EXPECT_EQ(hostFrame(), 2);

  player.tap("main.stepMC.right_mv");
  EXPECT_EQ(stripX(), -877);
  player.tap("main.stepMC.left_mv");
  EXPECT_EQ(stripX(), 3);
}

TEST_F(DishMenu, ATapOnACardOutOfSightAtFirstCooksThatDish) {
  player.tap("main.stepMC.right_mv");
  player.wait(30);
  player.tap(card(7));
  player.waitUntil([] { return hostFrame() == 3; });
  EXPECT_EQ(choices().typeID, 7);
}

TEST_F(DishMenu, TheHintTapsACardInSightOnceTheArrowHasTurnedTheStrip) {
  player.tap("main.stepMC.right_mv");
  player.wait(10);
  ASSERT_NE(Player::hint(), nullptr);
  const Rect hand = Player::hint()->stageBounds();
  EXPECT_GE(hand.x, 0);
  EXPECT_LE(hand.right(), kStageWidth);
  // Only the last cards are in sight now.
  player.playUntil([] { return hostFrame() == 3; });
  EXPECT_GE(choices().typeID, 5);
  EXPECT_LE(choices().typeID, 7);
}

TEST_F(DishMenu, AChildWhoKeepsTappingStillReachesTheFirstDishChosen) {
  constexpr int kTapsEveryFrames = 4;
  // Where the cards are: the screen changes under the finger once the cooking begins.
  const Point second = Player::pointOn(*Player::find(card(2)));
  const Point third = Player::pointOn(*Player::find(card(3)));
  const Point iceCream = Player::pointOn(*Player::find("main.stepMC.p8"));
  player.tap(second);
  EXPECT_EQ(Player::hint(), nullptr) << "the menu still asks for a tap";
  for (int frame = 0; hostFrame() == 2; frame += kTapsEveryFrames) {
    ASSERT_LT(frame, 120) << "the cooking never began";
    player.tap(frame % 8 == 0 ? second : third);
    player.tap(iceCream);
    player.wait(kTapsEveryFrames - 2);
  }
  EXPECT_EQ(hostFrame(), 3);
  EXPECT_EQ(choices().typeID, 2);
}

TEST_F(DishMenu, WithoutAdvertsEverythingIsOpenAndNoPadlockShows) {
  EXPECT_FALSE(Player::sees("main.stepMC.p8.btnRewardLock"));
  for (int bonus = 9; bonus <= 12; ++bonus) {
    EXPECT_FALSE(Player::sees("main.stepMC.mc.btn" + std::to_string(bonus) + ".btnRewardLock")) << bonus;
  }
  player.tap("main.stepMC.p8");
  player.waitUntil([] { return hostFrame() == 3; });
  EXPECT_EQ(choices().typeID, 8);
}

// An arrow over a card's corner hides part of a dish, and a tap meant for the arrow may choose the card instead.
TEST_F(DishMenu, TheArrowsStayClearOfEveryCardAtBothEndsOfTheStrip) {
  // The ice-cream card and the treats on the shelf as well as the cards on the line.
  std::vector<std::string> others = {"main.stepMC.p8", "main.stepMC.mc"};
  for (int number = 1; number <= 7; ++number) others.push_back(card(number));
  StageSheet sheet(2);
  for (const char* arrow : {"main.stepMC.right_mv", "main.stepMC.left_mv"}) {
    player.tap(arrow);
    player.wait(10);
    sheet.keep(std::string("after a tap on ") + arrow);
    for (const char* shown : {"main.stepMC.left_mv", "main.stepMC.right_mv"}) {
      const Rect button = Player::find(shown)->stageBounds();
      EXPECT_GE(button.width, 80) << shown;
      for (const std::string& other : others) {
        EXPECT_FALSE(button.overlaps(Player::find(other)->stageBounds())) << arrow << ": " << shown << " on " << other;
      }
    }
  }
  sheet.save("dish_menu_arrows");
}

// The cards stand side by side: a treat that spills past its card's width is seen over its neighbour, and a tap on
// that edge opens the neighbour's game or nothing.
TEST_F(DishMenu, EachBonusTreatAndItsStandKeepWithinTheWidthOfTheCardThatATapOpens) {
  for (int bonus = 9; bonus <= 12; ++bonus) {
    const std::string number = std::to_string(bonus);
    const Clip& button = *Player::find("main.stepMC.mc.btn" + number);
    const Rect card = button.child<Node>("b" + number).stageBounds();
    for (const auto& part : button.children()) {
      const Rect drawn = part->stageBounds();
      EXPECT_GE(drawn.x, card.x) << bonus << " " << part->name();
      EXPECT_LE(drawn.right(), card.right()) << bonus << " " << part->name();
    }
  }
}

}  // namespace
}  // namespace ladle
