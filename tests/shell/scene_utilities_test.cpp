#include <cmath>
#include <vector>

#include "display/clip.h"
#include "shell/shake_help.h"
#include "shell/tool.h"
#include "support/on_display.h"

namespace ladle {
namespace {

const std::map<std::string, std::string> kFiles{{"parts.yaml", R"(
spoon: {layers: [{zone: [20, 80]}]}
ticking: {frames: 10, layers: [{zone: [10, 10]}]}
nest:
  frames: 10
  layers:
    - {use: ticking, name: inner}
    - {text: {box: [100, 30]}, name: txt}
outer:
  frames: 10
  layers: [{use: nest, name: nested}]
gauge: {frames: 40, rests: true, layers: []}
)"}};

struct SceneUtilities : testing::Test {
  Clip& place(const char* symbol) { return stage().add(createSymbol(symbol)); }
  /// The lean of each of the next frames, in whole degrees between -180 and 180.
  std::vector<int> leans(const Node& clip, int frames) {
    std::vector<int> seen;
    for (int frame = 0; frame < frames; ++frame) {
      display.runner.tick(1);
      seen.push_back(static_cast<int>(std::lround(std::remainder(clip.rotation(), 360))));
    }
    return seen;
  }

  const TestAssets assets{kFiles};
  OnDisplay display{assets.options()};
};

// The tool in the hand leans the way it moves and swings back past upright before it settles.
TEST_F(SceneUtilities, ASwingLeansWithTheMotionOvershootsAndDiesAway) {
  Clip& spoon = place("spoon");
  ShakeHelp::getInstance().setShakeData(spoon);
  spoon.setX(100);
  EXPECT_EQ(leans(spoon, 5), (std::vector<int>{66, 54, -5, -31, -18}));
  leans(spoon, 6);
  EXPECT_LT(std::abs(std::remainder(leans(spoon, 1)[0], 360)), 1) << "still by the twelfth frame";

  // Off the stage it holds its lean and its speed; back on, it swings on.
  spoon.setX(300);
  Ref<Clip> taken(spoon);
  const double lean = spoon.rotation();
  auto away = spoon.detach();
  leans(*taken, 3);
  EXPECT_EQ(taken->rotation(), lean);
  stage().add(std::move(away));
  EXPECT_GT(leans(*taken, 1)[0], 45) << "the jump to the right";

  // A new clip sets the old one upright and swings with the speed it took over, though it has not moved.
  Clip& whisk = place("spoon");
  ShakeHelp::getInstance().setShakeData(whisk);
  EXPECT_EQ(taken->rotation(), 0);
  EXPECT_GT(leans(whisk, 1)[0], 45);

  ShakeHelp::getInstance().stop();
  ShakeHelp::getInstance().dispose();
  EXPECT_EQ(ShakeHelp::getInstance().held(), nullptr);
}

TEST_F(SceneUtilities, StoppingReachesDirectChildrenOnlyAndAGaugeShowsItsShare) {
  Clip& outer = place("outer");
  Clip& nested = outer.child("nested");
  display.runner.tick(2);
  Tool::stopAlls(outer);
  display.runner.tick(2);
  EXPECT_FALSE(outer.isPlaying());
  EXPECT_FALSE(nested.isPlaying());
  EXPECT_TRUE(nested.child("inner").isPlaying()) << "a grandchild plays on";

  Clip& gauge = place("gauge");
  for (const auto& [value, frame] : std::vector<std::pair<double, int>>{{1, 1}, {30, 20}, {59, 39}, {90, 40}}) {
    Tool::on_scale_Change(gauge, value, 60, 40);
    EXPECT_EQ(gauge.currentFrame(), frame) << value << " of 60";
  }
}

}  // namespace
}  // namespace ladle
