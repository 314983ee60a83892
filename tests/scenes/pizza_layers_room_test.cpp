#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "display/art.h"
#include "display/clip.h"
#include "display/runtime.h"
#include "scenes/pizza_off_stage.h"
#include "support/playing_game.h"

namespace ladle {
namespace {

/// How far inside the stage's edges a thing on the counter stands, so that the hand that taps it and the finger that
/// drags it have room round it.
constexpr double kRoom = 72;
/// The host's buttons, which stay on the screen while the child cooks.
constexpr std::array<std::string_view, 2> kButtons{"main.btnMore", "main.btnSound"};

bool isLayersScene(const Clip& scene) { return scene.symbol().ends_with("stage_pizza_layers_648"); }

bool standsWellInside(const Rect& box) {
  return box.x >= kRoom && box.y >= kRoom && box.right() <= kStageWidth - kRoom && box.bottom() <= kStageHeight - kRoom;
}

/// Whether anything is drawn under the node: a thing on the counter rather than the unseen shape that is pressed.
bool isDrawn(const Node& node) {
  if (dynamic_cast<const Art*>(&node)) return true;
  for (const auto& child : node.children()) {
    if (isDrawn(*child)) return true;
  }
  return false;
}

/// Whether the node overlaps any of the host's buttons that can be seen.
bool coversAButton(const Node& node) {
  for (const std::string_view path : kButtons) {
    if (Player::sees(path) && node.overlaps(*Player::find(path))) return true;
  }
  return false;
}

/// While the pan is filled, each thing that waits on the counter to be taken, carried or tipped (the flour, the dough,
/// the sauce, the ketchup, the spoon and the bowls of toppings) stands well inside the stage, and neither it nor the
/// hint that shows it comes near the buttons round the scene.
class PizzaLayersRoom : public PlayingGame {};

TEST_F(PizzaLayersRoom, WhatTheChildTakesStandsWellInsideTheStageAndClearOfTheButtons) {
  OffStage crowded;
  std::string lastStop;  // a stop is looked at once, as it stands when its hint first shows
  player.onFrame = [&] {
    const Clip* scene = Player::find("main.stepMC.mc");
    const Clip* hint = Player::hint();
    if (!hint || !scene || !isLayersScene(*scene)) return;
    const std::string stop = std::to_string(scene->currentFrame());
    if (std::exchange(lastStop, stop) == stop) return;
    if (coversAButton(*hint)) crowded.add(stop + " hint " + std::string(hint->symbol()), hint->stageBounds());
    for (const auto& child : scene->children()) {
      if (child.get() == hint || child->name().empty() || !child->visible() || !isDrawn(*child)) continue;
      if (!standsWellInside(child->stageBounds()) || coversAButton(*child))
        crowded.add(stop + " " + child->name(), child->stageBounds());
    }
  };
  chooseDish(kPizzaCard);
  player.playUntil([] { return Player::hostFrame() > kPizzaLastStep; });
  EXPECT_FALSE(lastStop.empty()) << "the layers were never seen";
  EXPECT_TRUE(crowded.empty()) << "things crowding the stage's edge or its buttons:" << crowded.list();
}

}  // namespace
}  // namespace ladle
