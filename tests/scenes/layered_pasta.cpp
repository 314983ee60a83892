#include "scenes/layered_pasta.h"

#include "framework/bus.h"
#include "scenes/flow/scene_host.h"
#include "shell/choices.h"

namespace ladle {

constexpr int kMenuFrame = 2;
constexpr int kLayeredPasta = 2;

void LayeredPasta::enterStep(int step, Made made) {
  player.playUntil([] { return hostFrame() == kMenuFrame; });
  choices().typeID = kLayeredPasta;
  choices().pastaID = made.pasta;
  choices().mainID = made.variant;
  dynamic_cast<SceneHost&>(*Player::find("main")).setSouce(step);
  API::eventListener().send(GameType::NEXT_GAME, step);
  player.waitUntil([step] { return hostFrame() == step + 1; });
  machine.audio().played.clear();
}

int LayeredPasta::hostFrame() {
  const Clip* host = Player::find("main");
  return host ? host->currentFrame() : 0;
}

int LayeredPasta::holderFrame() {
  const Clip* holder = Player::find("main.stepMC");
  return holder ? holder->currentFrame() : 0;
}

}  // namespace ladle
