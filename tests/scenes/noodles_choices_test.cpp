#include <string>

#include "display/clip.h"

#include "shell/choices.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kNoodles = 1;
constexpr int kBottleChoice = 106;  ///< the dough scene's frame where the bottles wait
constexpr int kBottlesLand = 20;
constexpr int kThirdPour = 112;
constexpr int kRub = 130;
constexpr int kShapesStep = 4;  ///< the host's frame of the pasta shapes
constexpr int kShapeChoice = 26;
constexpr int kLevelFrames = 30;

class NoodlesChoices : public PlayingGame {
 protected:
  /// Plays dish 1 up to the bottles and picks one.
  void pickBottle(int bottle) {
    chooseDish(kNoodles);
    player.playUntil([] { return sceneFrame() == kBottleChoice; });
    player.wait(kBottlesLand);
    player.tap("main.stepMC.mc.y" + std::to_string(bottle));
  }
};

struct Bottle {
  int number;
  int waitsOn;  ///< with the device level
};

class BottleChoice : public NoodlesChoices, public testing::WithParamInterface<Bottle> {};

TEST_P(BottleChoice, ColoursTheDoughAndOnlyTheWaterLeavesOutTheThirdPour) {
  pickBottle(GetParam().number);
  player.wait(kLevelFrames);
  EXPECT_EQ(choices().pingID, GetParam().number);
  EXPECT_EQ(sceneFrame(), GetParam().waitsOn);
}

INSTANTIATE_TEST_SUITE_P(Bottles, BottleChoice,
                         testing::Values(Bottle{2, kThirdPour}, Bottle{3, kThirdPour}, Bottle{4, kRub}));

TEST_F(NoodlesChoices, TheShapeTappedBecomesThePastaShape) {
  pickBottle(4);
  player.playUntil([] { return hostFrame() == kShapesStep && sceneFrame() == kShapeChoice; });
  player.wait(kBottlesLand);
  player.tap("main.stepMC.mc.a2");
  player.wait(kBottlesLand);
  EXPECT_EQ(choices().pastaID, 2);
  EXPECT_GT(sceneFrame(), kShapeChoice);
}

/// The clip of `symbol` (its name within its folder) placed directly in `clip`, or null.
const Clip* placedIn(const Clip& clip, std::string_view symbol) {
  for (const auto& child : clip.children()) {
    const auto* placed = dynamic_cast<const Clip*>(child.get());
    if (placed && placed->symbol() == symbol) return placed;
  }
  return nullptr;
}

/// The first clip of `symbol` anywhere below `node`, or null.
const Clip* foundBelow(const Node& node, std::string_view symbol) {
  for (const auto& child : node.children()) {
    const auto* placed = dynamic_cast<const Clip*>(child.get());
    if (placed && placed->symbol() == symbol) return placed;
    if (const Clip* deeper = foundBelow(*child, symbol)) return deeper;
  }
  return nullptr;
}

// The pasta drained at the end of the boiling is still on the hob when the pan sauce starts, and waits there through
// the finishing step until it goes into the pan; the layered pasta, which boils none, comes to the same pan without it.
TEST_F(NoodlesChoices, WaitOnTheHobWhileTheSauceCooks) {
  constexpr int kLayered = 2;
  for (const int dish : {kNoodles, kLayered}) {
    choices().typeID = dish;
    Owned<Clip> sauce = createSymbol("scenes/pasta/noodles/元件83副本_534");
    EXPECT_EQ(foundBelow(*sauce, "元件47_390") != nullptr, dish == kNoodles) << "dish " << dish;
  }
  choices().typeID = kNoodles;
  Owned<Clip> finishing = createSymbol("scenes/pasta/noodles/元件83_697");
  EXPECT_NE(foundBelow(*finishing, "元件47_390"), nullptr);
}

// The bottle is the noodles' alone: the layered pasta and the shells, made of plain dough, come to the table alike
// whichever bottle an earlier game of noodles picked.
TEST_F(NoodlesChoices, LeaveTheOtherPastaDishesTheirPlainDough) {
  for (const char* dish : {"table/served_2", "table/served_3"}) {
    const auto servedAfter = [&](int bottle) {
      choices().pingID = bottle;
      Owned<Clip> served = createSymbol(dish);
      return runtime().snapshot(*served, {-300, -220, 600, 400}, 0.5).pixels;
    };
    const auto plain = servedAfter(1);
    for (int bottle = 2; bottle <= 4; ++bottle)
      EXPECT_TRUE(servedAfter(bottle) == plain) << dish << ", bottle " << bottle;
  }
}

// Every shape with every bottle: the dish on the table is the heap that was drained, tossed through its sauce as the
// pan left it, resting on the shape picked and coloured by the bottle picked.
TEST_F(NoodlesChoices, AreServedInTheShapeAndColourThatWereCooked) {
  for (int shape = 1; shape <= 3; ++shape) {
    for (int bottle = 1; bottle <= 4; ++bottle) {
      choices().pastaID = shape;
      choices().pingID = bottle;
      Owned<Clip> served = createSymbol("table/served_1");
      const Clip* tossed = placedIn(*served, "tossed_pasta");
      ASSERT_NE(tossed, nullptr);
      EXPECT_EQ(tossed->currentFrame(), tossed->totalFrames()) << "the pasta is served fully coated";
      const Clip* heap = placedIn(*tossed, "元件47_390");
      ASSERT_NE(heap, nullptr);
      const Clip* colour = placedIn(*heap, "juice");
      ASSERT_NE(colour, nullptr);
      EXPECT_EQ(heap->currentFrame(), shape) << "bottle " << bottle;
      EXPECT_EQ(colour->currentFrame(), bottle) << "shape " << shape;
    }
  }
}

}  // namespace
}  // namespace ladle
