/*
 * Sets up the ice cream game on the stage and switches between its play screen and its title
 * screen. `startUp` measures the stage before it makes a screen, since `attachScreen` places each
 * one by `sclY_` and `xOffset_`. `zatToGame` and `zatToMenu` only give the curtain its direction
 * and show it; `toGame` and `toMainMenu` free the other screen and attach a new one. A parked
 * curtain is off the display tree and owned by `parkedCurtain_`.
 */
#include "icecream/app.h"

#include "display/runtime.h"
#include "icecream/game.h"
#include "icecream/main_menu.h"
#include "icecream/mobile.h"
#include "icecream/sound_manager.h"
#include "icecream/zat.h"
#include "shell/game_main.h"

namespace ladle::icecream {
namespace {

constexpr double kDesignHeight = 768;
constexpr double kDesignWidth = 1365;
constexpr double kDesignMiddle = 682.5;

}  // namespace

Main::Main() {
  hooks().on(*this, events::kAddedToStage, [this] {
    // Without this, a later return to the stage would start everything a second time.
    hooks().off(*this, events::kAddedToStage);
    startUp();
  });
}

Main& Main::INS() { return *runtime().service<Ref<Main>>(); }

void Main::startUp() {
  runtime().service<Ref<Main>>() = *this;
  make<Mobile>();
  widthStage_ = kStageWidth;
  heightStage_ = kStageHeight;
  sclY_ = heightStage_ / kDesignHeight;
  // Centres the scaled design across the stage: at 1024 by 768 the scale is 1 and the offset
  // -682.5 + 512 = -170.5, which brings the design's middle to 512.
  xOffset_ = -kDesignMiddle * (sclY_ - widthStage_ / kDesignWidth);
  make<SoundManager>();
  toGame();
  Owned<Zat> curtain = create<Zat>();
  curtain_ = *curtain;
  attachScreen(std::move(curtain));
}

void Main::toGame() {
  if (title_) title_->free();
  Owned<Game> screen = create<Game>();
  game_ = *screen;
  screen->setName("game");
  attachScreen(std::move(screen));
}

void Main::toMainMenu() {
  if (game_) game_->free();
  Owned<MainMenu> screen = create<MainMenu>();
  title_ = *screen;
  screen->setName("title");
  attachScreen(std::move(screen));
}

void Main::zatToGame() {
  curtain_->toGame = true;
  curtain_->show();
}

void Main::zatToMenu() {
  curtain_->toGame = false;
  curtain_->show();
}

void Main::showCurtain(Zat& curtain) {
  // Added directly and not through `attachScreen`, which would shift it by `xOffset_` a second
  // time.
  if (parkedCurtain_) add(std::move(parkedCurtain_));
  curtain.raise();
}

void Main::parkCurtain() {
  // A curtain already parked has no parent, and is left where it is.
  if (curtain_ && curtain_->parent()) parkedCurtain_ = curtain_->detach();
}

void Main::attachScreen(Owned<Node> screen) {
  screen->setScale(sclY_);
  screen->setX(screen->x() + xOffset_);
  Node& attached = add(std::move(screen));
  // Keeps the curtain over the screen just added; the curtain's own first attachment needs no
  // raise.
  if (curtain_ && &attached != curtain_.get()) curtain_->raise();
}

Game* Main::game() const { return game_.get(); }

void Main::leave() {
  if (game_) game_->free();
  remove();
}

void Main::moreGamesBtn() {
  SoundManager::INS().sfx(SoundManager::kLink);
  gameMain().btnLinkHandler();
}

}  // namespace ladle::icecream
