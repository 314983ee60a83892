#include <algorithm>
#include <string>
#include <utility>

#include "display/art.h"
#include "display/runtime.h"
#include "scenes/pizza_off_stage.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

/// A drawing nearly as wide as the stage is the room behind the counter, which is meant to run past its edges.
constexpr double kBackdropWidth = kStageWidth * 0.85;
/// How far outside the stage a drawing's paint is looked for, and how closely along each edge.
constexpr double kOutside = 2;
constexpr double kAlong = 4;
/// Below this a drawing is too faint to be seen.
constexpr double kFaint = 0.01;

/// Whether the drawing's paint reaches past any of the stage's four edges. Only the stretch of an edge that its box
/// crosses is looked at.
bool crossesEdge(const Node& art) {
  const Rect box = art.stageBounds();
  const double left = std::max(box.x, 0.0), right = std::min(box.right(), double(kStageWidth));
  const double top = std::max(box.y, 0.0), bottom = std::min(box.bottom(), double(kStageHeight));
  for (double x = left; x <= right; x += kAlong) {
    if ((box.y < 0 && art.hitsShape({x, -kOutside})) ||
        (box.bottom() > kStageHeight && art.hitsShape({x, kStageHeight + kOutside})))
      return true;
  }
  for (double y = top; y <= bottom; y += kAlong) {
    if ((box.x < 0 && art.hitsShape({-kOutside, y})) ||
        (box.right() > kStageWidth && art.hitsShape({kStageWidth + kOutside, y})))
      return true;
  }
  return false;
}

/// The clips from the scene down to a drawing, by symbol and name, to tell which prop it belongs to.
std::string placeOf(const Node& art, const Node& scene) {
  std::string place;
  for (const Node* node = art.parent(); node && node != &scene; node = node->parent()) {
    if (const auto* clip = dynamic_cast<const Clip*>(node)) {
      place = std::string(clip->symbol()) + (clip->name().empty() ? "" : ":" + clip->name()) + "/" + place;
    }
  }
  return place;
}

/// Every seen drawing under `node` whose paint runs off the stage, by where it is.
void collectCut(const Node& node, const Node& scene, const std::string& when, OffStage& cut) {
  if (!node.visible() || node.alpha() <= kFaint) return;
  if (dynamic_cast<const Art*>(&node)) {
    const Rect box = node.stageBounds();
    if (box.width >= kBackdropWidth || !crossesEdge(node)) return;
    cut.add(when + " " + placeOf(node, scene), box);
    return;
  }
  for (const auto& child : node.children()) collectCut(*child, scene, when, cut);
}

/// Whenever the pizza waits for the child, everything on the counter is whole on the screen: nothing that the child
/// is to use, or has just used, is cut by the screen's edge. Things may cross it while they come and go. The stage is
/// stretched to any screen, so what lies on the stage lies on every screen.
class PizzaEdges : public PlayingGame {};

TEST_F(PizzaEdges, EveryThingOnTheCounterIsWholeOnTheStageWhileTheChildIsAsked) {
  OffStage cut;
  std::string lastStop;  // a stop is looked at once, as it stands when its hint first shows
  player.onFrame = [&] {
    const int step = Player::hostFrame();
    const Clip* scene = Player::find("main.stepMC.mc");
    if (!Player::hint() || !scene || step < kPizzaFirstStep || step > kPizzaLastStep) return;
    const std::string stop = std::to_string(step) + "@" + std::to_string(scene->currentFrame());
    if (std::exchange(lastStop, stop) == stop) return;
    collectCut(*scene, *scene, stop, cut);
  };
  chooseDish(kPizzaCard);
  player.playUntil([] { return Player::hostFrame() > kPizzaLastStep; });
  EXPECT_TRUE(cut.empty()) << "drawings cut by the stage's edge:" << cut.list();
}

}  // namespace
}  // namespace ladle
