#include "icecream/levels/shake_vanilla.h"

#include "icecream/game.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kShakingUpdates = 39;
constexpr double kShaken = 0.7;  // g, on at least two axes at once
constexpr int kVanilla = 17;
constexpr int kVanillaGuard = 10;
constexpr double kFramesPerPercent = 0.39;  // of the vanilla left in the bottle

bool shaken() {
  const Game& game = Game::INS();
  int high = 0;
  for (const auto& axis : {game.accelX, game.accelY, game.accelZ}) high += axis && *axis > kShaken;
  return high >= 2;
}

}  // namespace

MiniGameShakeVanilla::MiniGameShakeVanilla(Node& container)
    : MiniGame(container, "icecream/level4/McMiniGameShakeVanilla") {
  setProStep(100 / kShakingUpdates);
  shaking_.setWaiting(true);
  setState([this] { stateGame(); });
}

void MiniGameShakeVanilla::stateGame() {
  if (!shaken()) return;
  SoundManager::INS().sfx(kVanilla, kVanillaGuard);
  Clip& vanilla = mc().child("vanilla");
  if (vanilla.currentFrame() == 1) vanilla.gotoAndPlay(2);
  proPlus();
  if (Clip* left = vanilla.find("body.fill")) left->gotoAndStop(1 + static_cast<int>(pro() * kFramesPerPercent));
  mc().play();
}

// The clip stops on each drop's frame; the final animation plays through them, and rests on its last frame under
// the window, since playing on from there would start the level's picture again, shake badge and all.
void MiniGameShakeVanilla::stateFinal() {
  shaking_.setWaiting(false);
  if (!mc().onLastFrame()) mc().play();
  MiniGame::stateFinal();
}

}  // namespace ladle::icecream
