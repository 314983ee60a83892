#include <string_view>

#include "display/clip.h"
#include "display/geometry.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kKnobOff = 150;  ///< the knob puts the burner out, and the hot pot is to be taken
constexpr int kLastFrame = 260;

/// The first object of this name below a node, or null.
const Node* namedBelow(const Node& node, std::string_view name) {
  for (const auto& child : node.children()) {
    if (child->name() == name) return child.get();
    if (const Node* deeper = namedBelow(*child, name)) return deeper;
  }
  return nullptr;
}

class NoodlesBoiling : public PlayingGame {};

// The pot and the colander are hot: from the burner's going out to the end, either the mitt in the hand is there or
// the mitt on a handle holds them, and the last one is carried off the screen with the colander rather than dropped.
TEST_F(NoodlesBoiling, KeepAMittOnTheHotPotAndColanderToTheEnd) {
  constexpr int kNoodles = 1;
  constexpr int kBoilingStep = 5;  ///< the host's frame of the boiling
  int framesSeen = 0;
  bool gripGoneAtEnd = false;
  player.onFrame = [&] {
    const Clip* scene = Player::find("main.stepMC.mc");
    if (hostFrame() != kBoilingStep || !scene || scene->currentFrame() < kKnobOff) return;
    ++framesSeen;
    const Node* inHand = scene->find<Node>("gensui");
    const Node* onHandle = namedBelow(*scene, "grip");
    EXPECT_TRUE((inHand && inHand->visible()) || (onHandle && onHandle->visible()))
        << "no mitt on frame " << scene->currentFrame();
    if (onHandle && scene->currentFrame() == kLastFrame) {
      gripGoneAtEnd = !onHandle->stageBounds().overlaps(Rect{0, 0, kStageWidth, kStageHeight});
    }
  };
  chooseDish(kNoodles);
  player.playUntil([] { return hostFrame() == kBoilingStep && sceneFrame() == kLastFrame; });
  EXPECT_GT(framesSeen, kLastFrame - kKnobOff);
  EXPECT_TRUE(gripGoneAtEnd) << "the colander leaves without its mitt";
}

}  // namespace
}  // namespace ladle
