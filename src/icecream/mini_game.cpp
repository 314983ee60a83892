/*
 * Runs a level's current state and carries its progress and its ending to the game. proPlus()
 * moves both the level's own count and the progress bar, and at 100 hands over to stateFinal(),
 * which waits for the clip's end.
 */
#include "icecream/mini_game.h"

#include "framework/bus.h"
#include "icecream/game.h"

namespace ladle::icecream {

MiniGame::MiniGame(Node& container, std::string_view symbol) : mc_(container.add(createSymbol(symbol))) {
  mc_->setName("level");
}

MiniGame::~MiniGame() = default;

void MiniGame::proPlus(bool checkWin) {
  // A negative step can take progress down, but not below 0.
  pro_ = std::max(0.0, pro_ + proStep_);
  Game::INS().levelPro().proPlus();
  if (checkWin && pro_ >= 100) {
    setState([this] { stateFinal(); });
    if (mc_) mc_->play();
  }
}

void MiniGame::setProStep(double step) {
  proStep_ = step;
  Game::INS().levelPro().changeProStep(step);
}

bool MiniGame::visible() const { return mc_ && mc_->visible(); }

void MiniGame::setVisible(bool visible) {
  if (mc_) mc_->setVisible(visible);
}

void MiniGame::upd() {
  // A copy, since a state may set the next one while it runs.
  if (const State state = state_) state();
}

void MiniGame::stateFinal() {
  if (!mc_ || !mc_->onLastFrame()) return;
  // Cleared before the game is told, so that the next update does not report the level complete
  // again.
  stateVoid();
  Game::INS().completeLevel();
}

void MiniGame::skip() {
  Game::INS().completeLevel(false);
  stateVoid();
}

void MiniGame::exitGame() {
  Game::INS().completeLevel(false);
  stateVoid();
  API::eventListener().send(GameType::NEXT_GAME, 0);
}

void MiniGame::stop() {
  if (mc_) mc_->stop();
}

void MiniGame::free() {
  stateVoid();
  if (mc_) mc_->remove();
}

}  // namespace ladle::icecream
