#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/application.h"
#include "display/runtime.h"
#include "support/on_display.h"
#include "support/player.h"

namespace ladle {

/// The ice-cream game's way home, once its overlay is there.
inline Clip* iceCreamHome() {
  Clip* scene = Player::find("main.stepMC.mc");
  if (!scene) return nullptr;
  for (const auto& child : scene->children()) {
    if (Clip* home = child->find<Clip>("game.gui.btnExit")) return home;
  }
  return nullptr;
}

/// The whole game on a headless machine, with a player who plays it as a child would.
class PlayingGame : public testing::Test, public Headless<Application> {
 protected:
  static constexpr int kIceCream = 8;

  /// The step host's frame, or 0 before it is there.
  static int hostFrame() { return Player::hostFrame(); }
  /// The frame of the scene that the step shows, or 0.
  static int sceneFrame() {
    const Clip* scene = Player::find("main.stepMC.mc");
    return scene ? scene->currentFrame() : 0;
  }
  /// From the title to the first cooking step of a dish, by its card on the menu.
  void chooseDish(int card) {
    player.playUntil([] { return hostFrame() == 2; });
    player.wait(20);
    // The ice cream has a card of its own, beside the strip.
    const std::string path = card == kIceCream ? "main.stepMC.p8" : "main.stepMC.select_mc.p" + std::to_string(card);
    // A card beyond the right edge is brought into sight with the arrow, as a child would.
    if (Player::find(path) && Player::find(path)->stageBounds().right() > kStageWidth) {
      player.tap("main.stepMC.right_mv");
      player.wait(10);
    }
    player.tap(path);
    player.waitUntil([] { return hostFrame() == 3; });
  }

  Player player{runner};
};

}  // namespace ladle
