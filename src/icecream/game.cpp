/*
 * Owns the running level and passes it ticks, presses and releases, but only while it is visible,
 * so hiding a level also pauses it. Finishing a level moves the index on and opens the window;
 * `newLevel` then builds whatever the index points at.
 */
#include "icecream/game.h"

#include "display/runtime.h"
#include "icecream/app.h"
#include "icecream/levels.h"
#include "icecream/sound_manager.h"
#include "icecream/win_load.h"

namespace ladle::icecream {
namespace {

constexpr int kFirstLevelWithMoreGames = 12;

}  // namespace

Game::Game() : Clip("icecream/McGame") {
  // Registered before anything else is built, so `INS()` already answers while the overlay and the
  // first level are made.
  runtime().service<Ref<Game>>() = *this;
  stop();
  listening_.onTick([this] { loop(); });
  listening_.on(stage(), events::kPress, [this] { mDown(); });
  listening_.on(stage(), events::kRelease, [this] { mUp(); });
  // A finger that slides off the screen has let go, wherever the mouse button may still be.
  listening_.on(stage(), events::kLeave, [this] { mUp(); });
  gameCont_ = add(create<Node>(), 0);
  gameCont_->setName("levels");
  Clip& overlay = child("gui");
  gui_ = std::make_unique<GuiCtrl>(overlay);
  levelProCtrl_ = std::make_unique<LevelProCtrl>(overlay.child("proMc"));
  winLoad_ = make<WinLoad>();
  winLoad_->setName("win");
  levelNowNum_ = 0;
  newLevel();
}

Game::~Game() = default;

Game& Game::INS() { return *runtime().service<Ref<Game>>(); }

void Game::loop() {
  if (!levelShows()) return;
  const Point finger = pointer().position();
  // The moves are taken before the level updates, so it reads this tick's values. After a hidden
  // spell the first move spans all the way travelled meanwhile.
  dx = static_cast<int>(finger.x) - px;
  dy = static_cast<int>(finger.y) - py;
  px = static_cast<int>(finger.x);
  py = static_cast<int>(finger.y);
  levelNow_->upd();
  levelProCtrl_->upd();
}

void Game::mDown() {
  // A press on the overlay is kept from the level; releases are not filtered, so a drag that ends
  // over a button still ends.
  if (levelShows() && !gui_->covers(pointer().position())) levelNow_->mDown();
}

void Game::mUp() {
  if (levelShows()) levelNow_->mUp();
}

void Game::newLevel() {
  levelProCtrl_->reset();
  gui_->showMoreGames(levelNowNum_ >= kFirstLevelWithMoreGames);
  // Indexes 0 to 14 build a level. At 15 the app's end is raised, and the old level is stopped but
  // kept; otherwise it is freed only once its successor exists.
  std::unique_ptr<MiniGame> next = levelNowNum_ < kLevelCount ? makeLevel(levelNowNum_, *gameCont_) : nullptr;
  if (!next) {
    Main::INS().setEnd();
    if (levelNow_) levelNow_->stop();
    hideGui();
    return;
  }
  if (levelNow_) levelNow_->free();
  levelNow_ = std::move(next);
  gui_->showHint(levelNowNum_);
}

void Game::completeLevel(bool showWellDone) {
  ++levelNowNum_;
  winLoad_->showThisWin();
  winLoad_->showWellDone = showWellDone;
  SoundManager::INS().sfx(SoundManager::kWin);
}

void Game::skipLevel() {
  // While the window is up the level is already counted, so a skip then would count another.
  if (winLoad_->visible() || !levelNow_) return;
  levelNow_->skip();
}

void Game::exitGame() {
  if (!levelNow_) return;
  // Going back to the title may already take the app off the display.
  const Ref<Main> app = Main::INS();
  levelNow_->setVisible(false);
  levelNow_->exitGame();
  if (app) app->leave();
}

void Game::hideWin() {
  if (levelNow_) levelNow_->setVisible(false);
}

void Game::showWin() {
  if (levelNow_) levelNow_->setVisible(true);
}

void Game::hideGui(bool visible) { child("gui").setVisible(visible); }

bool Game::showAdds() {
  // From 6, five calls return true; the sixth returns false and starts the count again.
  if (--addsDelayNow_ > 0) return true;
  addsDelayNow_ = addsDelay_;
  return false;
}

void Game::free() {
  gui_->free();
  listening_.clear();
  remove();
}

// Undoes the screen's scale, then its shift: at scale 0.5 and offset 20, a pointer at 400 gives
// 780.
int Game::xm() const { return static_cast<int>(pointer().position().x / Main::INS().sclY() - Main::INS().xOffset()); }

int Game::ym() const { return static_cast<int>(pointer().position().y / Main::INS().sclY()); }

}  // namespace ladle::icecream
