#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "shell/choices.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kWatchedFrames = 150;  ///< longer than the longest tour, four visits of 30 frames and its delay
constexpr double kOnTheSpot = 1;

/// A choice of a few things, each tapped in turn by the hint: where it waits, and the things' places.
struct Tour {
  const char* name;
  const char* scene;
  int frame;
  int dish;
  std::vector<Point> spots;
};

class ChoiceTours : public PlayingGame, public testing::WithParamInterface<Tour> {};

// Where the child chooses, one hand at a time shows that any of the things will do: over a tour it taps each of them,
// and never are two hands seen at once.
TEST_P(ChoiceTours, ShowOneHandTappingEachThingInTurn) {
  const Tour& tour = GetParam();
  choices().typeID = tour.dish;
  auto& scene = stage().make<Clip>(std::string("scenes/pasta/") + tour.scene);
  scene.gotoAndStop(tour.frame);
  std::set<std::size_t> tapped;
  int most = 0;
  for (int frame = 0; frame < kWatchedFrames; ++frame) {
    runner.tick();
    most = std::max(most, Player::handsSeen(scene));
    const Clip* hand = Player::hint(scene);
    if (!hand) continue;
    const Point at = hand->toStage({0, 0});
    for (std::size_t i = 0; i < tour.spots.size(); ++i) {
      if (std::hypot(at.x - tour.spots[i].x, at.y - tour.spots[i].y) < kOnTheSpot) tapped.insert(i);
    }
  }
  EXPECT_EQ(most, 1);
  EXPECT_EQ(tapped.size(), tour.spots.size());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ChoiceTours,
    testing::Values(
        Tour{"bottles", "noodles/元件187副本_97", 106, 1, {{160, 540}, {310, 540}, {970, 540}, {1120, 540}}},
        Tour{"noodle_shapes", "noodles/元件213_259", 26, 1, {{250, 312}, {560, 312}, {870, 312}}},
        Tour{"layered_shapes", "noodles/元件263_291", 20, 2, {{250, 300}, {870, 300}}},
        Tour{"layered_dishes", "layered/元件294副本_733", 15, 2, {{360, 500}, {920, 500}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ladle
