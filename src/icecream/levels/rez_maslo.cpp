#include "icecream/levels/rez_maslo.h"

#include <algorithm>

#include "display/library/easing.h"

#include "icecream/game.h"
#include "icecream/sound_manager.h"

namespace ladle::icecream {
namespace {

constexpr double kStep = 10;
constexpr int kFramesPerCut = 10;
constexpr int kKnife = 4;
// The cook's arm brings the knife down into the finger from above the screen and lifts it away again over a few
// updates, so that it never pops: the part of the reach it gains or loses an update, and how far off it starts.
constexpr double kReachShare = 0.25;
constexpr Point kReachFrom{140, -720};

}  // namespace

MiniGameRezMaslo::MiniGameRezMaslo(Node& container) : MiniGame(container, "icecream/level0/McMiniGameRezMaslo") {
  container.add(trail_.takeMc());
  Clip& blade = container.add(createSymbol("icecream/level0/held_knife"));
  blade.ignorePointer();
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
  reach_ = std::clamp(reach_ + (held ? kReachShare : -kReachShare), 0.0, 1.0);
  // Let go, it is lifted straight up out of the cut where the finger left it.
  if (held) grip_ = {double(Game::INS().xm()), double(Game::INS().ym())};
  // It slows as it comes down into the finger, and starts slowly as it lifts.
  const double away =
      held ? 1 - Easing{.curve = Easing::Curve::Out}(reach_) : Easing{.curve = Easing::Curve::In}(1 - reach_);
  blade_->setPosition({grip_.x + kReachFrom.x * away, grip_.y + kReachFrom.y * away});
  blade_->setVisible(reach_ > 0);
  // The knife's swish is seen only while the knife cuts, so that no end of it is left under the block as it lifts.
  trail_.mc().setVisible(held);
  // The cook's hand on the knife is the one hand on the butter while the finger is down; the hint's comes back after.
  if (Clip* line = mc().find("cutline")) {
    if (Clip* hint = line->find("hint")) hint->setVisible(!held && reach_ == 0);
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
