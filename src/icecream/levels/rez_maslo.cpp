#include "icecream/levels/rez_maslo.h"

#include <algorithm>

#include "icecream/game.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kStep = 10;
constexpr int kFramesPerCut = 10;
constexpr int kKnife = 4;
// The knife comes into the finger and leaves it over a few updates, growing a little as it comes, so that it never
// pops: the part of full alpha it gains or loses an update, and its size when it has only begun to show.
constexpr double kKnifeFade = 0.34;
constexpr double kKnifeSmallest = 0.8;

}  // namespace

MiniGameRezMaslo::MiniGameRezMaslo(Node& container) : MiniGame(container, "icecream/level0/McMiniGameRezMaslo") {
  container.add(trail_.takeMc());
  Clip& blade = container.add(createSymbol("icecream/level0/held_knife"));
  blade.ignorePointer();
  blade.setAlpha(0);
  blade.setVisible(false);
  blade_ = blade;
  setProStep(kStep);
  setState([this] { stateIntro(); });
}

void MiniGameRezMaslo::upd() {
  trail_.upd();
  holdKnife();
  MiniGame::upd();
}

void MiniGameRezMaslo::holdKnife() {
  if (!blade_) return;
  const bool held = trail_.press();
  const double alpha = std::clamp(blade_->alpha() + (held ? kKnifeFade : -kKnifeFade), 0.0, 1.0);
  blade_->setAlpha(alpha);
  blade_->setScale(kKnifeSmallest + (1 - kKnifeSmallest) * alpha);
  blade_->setVisible(alpha > 0);
  // Let go, it fades where the finger left it.
  if (held) blade_->setPosition({double(Game::INS().xm()), double(Game::INS().ym())});
  // The cook's hand on the knife is the one hand on the butter while the finger is down; the hint's comes back after.
  if (Clip* line = mc().find("cutline")) {
    if (Clip* hint = line->find("hint")) hint->setVisible(!held);
  }
}

// The clip stops on each cut's frame, where it shows that cut's line.
void MiniGameRezMaslo::stateIntro() {
  if (mc().currentFrame() < frmCutLine_) return;
  mc().stop();
  cutLine_.init(mc().child("cutline"), [this] { cutDone(); });
  trail_.setPress(false);
  cutLine_.resetBox();
  cutLine_.setLock(false);
  setState([this] { stateGame(); });
}

void MiniGameRezMaslo::stateGame() {
  if (trail_.press()) cutLine_.upd();
}

void MiniGameRezMaslo::cutDone() {
  SoundManager::INS().sfx(kKnife);
  cutLine_.setLock(true);
  frmCutLine_ += kFramesPerCut;
  setState([this] { stateIntro(); });
  proPlus();
  mc().play();
}

void MiniGameRezMaslo::mDown() { trail_.setPress(true); }

void MiniGameRezMaslo::mUp() {
  trail_.setPress(false);
  cutLine_.resetBox();
  cutLine_.setLock(false);
}

void MiniGameRezMaslo::free() {
  trail_.free();
  if (blade_) blade_->remove();
  MiniGame::free();
}

}  // namespace ladle::icecream
