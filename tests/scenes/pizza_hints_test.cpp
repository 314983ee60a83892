#include <string>

#include "display/runtime.h"
#include "scenes/pizza_off_stage.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

/// How far a hint's picture may run past the stage's edge: its anti-aliased rim, no more.
constexpr double kEdge = 1;
/// How long the child watches a new hint before copying it: a round of the longest.
constexpr int kWatchFrames = 54;

/// Whether the hint belongs to the dish's scene rather than to the buttons round it.
bool inScene(const Node& hint) {
  const Clip* scene = Player::find("main.stepMC.mc");
  for (const Node* node = &hint; node; node = node->parent()) {
    if (node == scene) return true;
  }
  return false;
}

/// Every hint of the pizza's scenes is whole on the screen through all of its round, so that a child sees the whole
/// hand and its way. The stage is stretched to any screen, so what lies on the stage lies on every screen.
class PizzaHints : public PlayingGame {};

TEST_F(PizzaHints, EveryHintIsWholeOnTheStageAsTheChildPlaysThrough) {
  OffStage outside;  // the whole that each hint, by its stop, covers off the stage
  player.onFrame = [&] {
    const int step = Player::hostFrame();
    const Clip* hint = Player::hint();
    if (!hint || step < kPizzaFirstStep || step > kPizzaLastStep || !inScene(*hint)) return;
    const Rect box = hint->stageBounds();
    if (box.x >= -kEdge && box.y >= -kEdge && box.right() <= kStageWidth + kEdge &&
        box.bottom() <= kStageHeight + kEdge)
      return;
    const Clip* scene = Player::find("main.stepMC.mc");
    const std::string where = std::to_string(step) + "@" + std::to_string(scene ? scene->currentFrame() : 0) + " " +
                              std::string(hint->symbol());
    outside.add(where, box);
  };
  player.onHint = [&](const Clip&) { player.wait(kWatchFrames); };
  chooseDish(kPizzaCard);
  player.playUntil([] { return Player::hostFrame() > kPizzaLastStep; });
  EXPECT_TRUE(outside.empty()) << "hints that run off the stage:" << outside.list();
}

}  // namespace
}  // namespace ladle
