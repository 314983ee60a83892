/*
 * Alternates between an animation that plays to a stopping frame and a game state in which each
 * counted stir advances the clip two frames. The intro state serves both the opening and the
 * change to the mixer, with animFrm_ telling it where to stop. Stirs count only while trail_
 * reports a press.
 */
#include "icecream/levels/mix_eggs.h"

#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kStirSteps = 199;
constexpr int kFirstStop = 30;
constexpr int kWhiskedAt = 230;  // the first phase's end; the clip then plays on to the hand mixer
constexpr int kMixerStop = 311;
constexpr int kFramesPerStir = 2;
constexpr int kMixer = 5;
constexpr int kHumGuard = 5;
constexpr int kStirGuard = 3;

}  // namespace

MiniGameMixEggs::MiniGameMixEggs(Node& container)
    : MiniGame(container, "icecream/level6/McMiniGameMixEggs"), stir_(mc().child("mixer"), [this] { stirred(); }) {
  container.add(trail_.takeMc());
  setProStep(100 / kStirSteps);
  mc().gotoAndPlay(2);
  animFrm_ = kFirstStop;
  setState([this] { stateIntro(); });
}

void MiniGameMixEggs::upd() {
  trail_.upd();
  MiniGame::upd();
}

void MiniGameMixEggs::stateIntro() {
  if (animFrm_ == kMixerStop) SoundManager::INS().sfx(kMixer, kHumGuard);
  if (mc().currentFrame() != animFrm_) return;
  mc().stop();
  setState([this] { stateGame(); });
}

void MiniGameMixEggs::stateGame() { stir_.upd(); }

void MiniGameMixEggs::stirred() {
  if (!trail_.press()) return;
  if (Clip* ven = mc().find("ven")) ven->gotoAndStop(ven->onLastFrame() ? 1 : ven->currentFrame() + 1);
  SoundManager::INS().sfx(kMixer, kStirGuard);
  mc().gotoAndStop(mc().currentFrame() + kFramesPerStir);
  proPlus();
  // The exact match works because 30 and 230 are both even: 100 stirs lead here, and the other 99
  // of the 199 follow the change.
  if (mc().currentFrame() == kWhiskedAt) {
    mc().play();
    animFrm_ = kMixerStop;
    setState([this] { stateIntro(); });
  }
}

void MiniGameMixEggs::free() {
  trail_.free();
  MiniGame::free();
}

}  // namespace ladle::icecream
