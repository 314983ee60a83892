#include "icecream/levels/broke_eggs.h"

#include <algorithm>
#include <cstdlib>

#include "icecream/game.h"
#include "icecream/sound_manager.h"
#include "platform/input.h"

namespace ladle::icecream {
namespace {

constexpr double kKnocks = 3.9 * 3;
constexpr int kKnifeRest = 50;
constexpr int kRestFrame = 1 + 49 * kKnifeRest / 100;  // where the knife settles at rest, and leaves from
constexpr int kRestNear = 3;  // frames off it that are near enough: the easing in thirds stops short of it from below
constexpr int kEggWaits = 10;
constexpr int kEggBroken = 13;
constexpr int kEggInBowl = 50;
constexpr int kLowFrames = 5;                  // the knife's lowest frames, where it reaches the egg
constexpr int kKnockSpeed = 135;               // display units down in one update
constexpr int kDropSpeed = 90;                 // a move this fast brings the knife straight down
constexpr int kHalfHeight = kStageHeight / 2;  // where the knife is at its lowest
constexpr int kEggSound = 28;
constexpr int kCrack = 8;
constexpr int kCrackGuard = 5;

}  // namespace

MiniGameBrokeEggs::MiniGameBrokeEggs(Node& container) : MiniGame(container, "icecream/level2/McMiniGameBrokeEggs") {
  setProStep(100 / kKnocks);
  setState([this] { stateIntro(); });
}

bool MiniGameBrokeEggs::fingerMoved() { return Game::INS().dx != 0 || Game::INS().dy != 0; }

void MiniGameBrokeEggs::mDown() {
  const int egg = mc().child("egg").currentFrame();
  if (egg >= kEggWaits && egg < kEggBroken) look_.takeUp();
}

void MiniGameBrokeEggs::placeKnife() {
  Clip& knife = mc().child("knife");
  const int target = 1 + 49 * blowValue_ / 100;
  const int shown = knife.currentFrame();
  const bool struck = blowValue_ == 100 && Game::INS().dy > kDropSpeed;
  knife.gotoAndStop(struck ? knife.totalFrames() : static_cast<int>(shown + (target - shown) / 3.0));
}

// The stroke's hint is the one hand over the egg while the knife lies still on its board; the cook's takes its place
// from when the knife is taken up until the hand that laid it back has gone.
void MiniGameBrokeEggs::showHint() {
  const Clip* rest = mc().find("knifeRest");
  const bool handGone = !rest || !rest->isPlaying();
  if (Clip* hint = mc().child("egg").find("hint")) hint->setVisible(!look_.held() && handGone);
}

// Also between eggs: the egg's own timeline brings the next one in.
void MiniGameBrokeEggs::stateIntro() {
  blowValue_ = kKnifeRest;
  placeKnife();
  look_.update(fingerMoved());
  Clip& egg = mc().child("egg");
  if (egg.currentFrame() == kEggWaits) {
    mc().stop();
    setState([this] { stateGame(); });
  } else if (egg.currentFrame() == kEggInBowl) {
    SoundManager::INS().sfx(kEggSound, 1);
    if (Clip* inBowl = mc().find("inBowl")) inBowl->nextFrame();
    if (Clip* basket = mc().find("basket")) basket->nextFrame();  // the next egg leaves it
    if (pro() >= 100) {
      proPlus();
      egg.stop();
    }
  }
}

void MiniGameBrokeEggs::stateGame() {
  if (fingerMoved()) look_.takeUp();
  look_.update(fingerMoved());
  showHint();
  Clip& knife = mc().child("knife");
  if (look_.idle()) {
    // The cook raises the knife to its rest height and carries it back to the board from there.
    blowValue_ = kKnifeRest;
    placeKnife();
    if (std::abs(knife.currentFrame() - kRestFrame) <= kRestNear) look_.layDown(BoardKnife::From::rest);
    return;
  }
  blowValue_ = std::clamp(100 * Game::INS().py / kHalfHeight, 0, 100);
  placeKnife();
  if (knife.currentFrame() < knife.totalFrames() - kLowFrames || Game::INS().dy <= kKnockSpeed) return;
  SoundManager::INS().sfx(kCrack, kCrackGuard);
  proPlus(false);
  Clip& egg = mc().child("egg");
  egg.nextFrame();
  if (egg.currentFrame() == kEggBroken) {
    look_.layDown(BoardKnife::From::knock);  // the egg falls open by itself, with no hand over it
    egg.play();
    setState([this] { stateIntro(); });
  }
}

}  // namespace ladle::icecream
