#include <algorithm>
#include <string>

#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kSpreadCake = 6;

/// Something the child carries and lets go over its place, and the thing that lands there in its stead.
struct Carried {
  const char* name;
  int hostFrame;
  int carriedOn;      ///< the scene's frame where it follows the finger
  const char* item;   ///< what the finger carries
  const char* lands;  ///< what lands on the next frame
  Point outside;      ///< a place of the finger just outside the target
  Point inside;       ///< one move further, just inside it, far from where the thing lands
  Point held;         ///< where the landing thing is drawn from the finger, as the carried one was
  Point place;        ///< where it lies once landed
  int ticks;          ///< how long it takes, counting the frame where it sets out
  double over = 0;    ///< how far above its place it is lifted on the way, clear of what lies there
};

class LetGo : public PlayingGame, public testing::WithParamInterface<Carried> {
 protected:
  static Clip* child(const char* name) { return Player::find(std::string("main.stepMC.mc.") + name); }
};

TEST_P(LetGo, TheThingLetGoIsTheOneThatLandsFromWhereTheFingerLeftIt) {
  const Carried& carried = GetParam();
  chooseDish(kSpreadCake);
  player.playUntil(
      [&] { return hostFrame() == carried.hostFrame && sceneFrame() == carried.carriedOn && Player::hint(); });
  player.slideTo(carried.outside);
  ASSERT_EQ(sceneFrame(), carried.carriedOn) << "still carried outside the target";
  player.slideTo(carried.inside);
  ASSERT_EQ(sceneFrame(), carried.carriedOn + 1);

  // One of it at a time, and the one that lands starts where the other was let go.
  EXPECT_EQ(child(carried.item), nullptr);
  const Clip* lands = child(carried.lands);
  ASSERT_NE(lands, nullptr);
  const Point letGo = carried.inside + carried.held;
  EXPECT_LT(distance(lands->position(), letGo), distance(letGo, carried.place) / 4) << "it does not jump";

  double highest = lands->position().y;
  for (int tick = 1; tick < carried.ticks; ++tick) {
    player.wait(1);
    highest = std::min(highest, lands->position().y);
  }
  if (carried.over > 0) {
    EXPECT_NEAR(highest, carried.place.y - carried.over, 1) << "lifted clear, then laid down";
  }
  EXPECT_NEAR(lands->position().x, carried.place.x, 0.5);
  EXPECT_NEAR(lands->position().y, carried.place.y, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    SpreadCake, LetGo,
    testing::Values(
        Carried{"dough_into_its_bowl",
                3,
                274,
                "hand_dough",
                "dough_in_bowl",
                {345, 470},
                {328, 470},
                {0, 20},
                {200, 530},
                9},
        Carried{
            "dough_into_the_roller", 4, 2, "dough", "dough_to_roller", {468, 400}, {484, 400}, {0, 0}, {640, 240}, 4},
        Carried{
            "round_onto_the_stand", 8, 2, "sheet", "round0", {360, 500}, {372, 500}, {0, -170}, {640, 426.8}, 14, 130},
        Carried{"jar_beside_the_cake", 8, 4, "jar", "jar_down", {1010, 410}, {1010, 425}, {0, 0}, {1010, 550}, 7}),
    [](const auto& info) { return std::string(info.param.name); });

using RoundToTheStand = LetGo;

// The round taken from its plate grows and rises above the finger as the finger brings it nearer the stand; the
// round that lands there sets out at the size that was carried, so that it never jumps in size, and goes on growing to
// the cake's size as it is laid.
TEST_F(RoundToTheStand, GrowsAndRisesOnTheWayAndGrowsOnAsItIsLaid) {
  chooseDish(kSpreadCake);
  player.playUntil([&] { return hostFrame() == 8 && sceneFrame() == 2 && Player::hint(); });
  const Clip* sheet = child("sheet");
  ASSERT_NE(sheet, nullptr);
  const double onItsPlate = sheet->stageBounds().width;
  player.slideTo({360, 500});
  sheet = child("sheet");
  ASSERT_NE(sheet, nullptr);
  const double carried = sheet->stageBounds().width;
  EXPECT_GT(carried, 1.5 * onItsPlate) << "grown on the way";
  EXPECT_LT(sheet->shownPose().y, sheet->y() - 50) << "lifted above the finger";

  player.slideTo({372, 500});
  const Clip* round = child("round0");
  ASSERT_NE(round, nullptr);
  EXPECT_NEAR(round->stageBounds().width, carried, 0.1 * carried) << "sets out at the size carried";
  player.wait(14);
  EXPECT_GT(round->stageBounds().width, 1.4 * carried) << "grown on to the cake's size as it was laid";
}

}  // namespace
}  // namespace ladle
