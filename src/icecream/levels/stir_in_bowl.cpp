/*
 * Drives both stirring levels by alternating two states: one lets the clip play until the frame
 * held in animFrm_, the other feeds the stir detector, whose callback advances the clip and the
 * progress. The first phase ends by aiming animFrm_ at the mixer's stop and returning to the
 * waiting state.
 */
#include "icecream/levels/stir_in_bowl.h"

#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kStirSteps = 199;
constexpr int kFirstStop = 30;
constexpr int kFirstPhaseEnds = 230;  // the clip then plays on to the hand mixer
constexpr int kMixerStop = 311;
constexpr int kFramesPerStir = 2;
constexpr int kMixer = 5;
constexpr int kHumGuard = 5;
constexpr int kStirGuard = 3;
constexpr int kCoveredAt = 580;
constexpr int kBowlCap = 18;
constexpr int kBowlCapGuard = 5;

}  // namespace

StirInBowl::StirInBowl(Node& container, std::string_view symbol)
    : MiniGame(container, symbol), animFrm_(kFirstStop), stir_(mc().child("mixer"), [this] { stirred(); }) {
  container.add(trail_.takeMc());
  setProStep(100 / kStirSteps);
  mc().gotoAndPlay(2);
  setState([this] { stateIntro(); });
}

void StirInBowl::upd() {
  trail_.upd();
  MiniGame::upd();
}

void StirInBowl::stateIntro() {
  // True only on the way to the second stop, so the hand phase starts without the hum.
  if (animFrm_ == kMixerStop) SoundManager::INS().sfx(kMixer, kHumGuard);
  if (mc().currentFrame() != animFrm_) return;
  mc().stop();
  setState([this] { stateGame(); });
}

void StirInBowl::stateGame() { stir_.upd(); }

void StirInBowl::stirred() {
  // Turns reported while the finger is up don't count.
  if (!trail_.press()) return;
  if (Clip* ven = mc().find("ven")) ven->gotoAndStop(ven->onLastFrame() ? 1 : ven->currentFrame() + 1);
  SoundManager::INS().sfx(kMixer, kStirGuard);
  mc().gotoAndStop(mc().currentFrame() + kFramesPerStir);
  proPlus();
  // The exact match relies on even steps from frame 30: 100 stirs land on 230. The second phase
  // starts at 311, already past it.
  if (mc().currentFrame() == kFirstPhaseEnds) {
    mc().play();
    animFrm_ = kMixerStop;
    setState([this] { stateIntro(); });
  }
}

void StirInBowl::free() {
  trail_.free();
  MiniGame::free();
}

void MiniGameMixCream::stateFinal() {
  if (mc().currentFrame() == kCoveredAt) SoundManager::INS().sfx(kBowlCap, kBowlCapGuard);
  MiniGame::stateFinal();
}

}  // namespace ladle::icecream
