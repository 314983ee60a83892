#pragma once

#include "display/node.h"

namespace ladle::icecream {

class Game;
class MainMenu;
class Zat;

/// The ice-cream game, whole: its device input, its effects and its game screen. A scene makes one, adds it as its
/// child and polls `end()` each frame; when that is set, or when the scene goes, it removes the app, and nothing of
/// the app ticks or listens any more.
///
///     auto& app = scene.add(create<icecream::Main>());
///     scene.hooks().onTick([&app] { if (app.end()) app.remove(); });
class Main : public Node {
 public:
  Main();

  static Main& INS();

  /// Raised when the level after the last is asked for.
  bool end() const { return end_; }
  void setEnd() { end_ = true; }
  /// Exit: the main game has gone back to its title, so the app lets go of itself.
  void leave();

  /// "More games", with its click.
  void moreGamesBtn();

  /// The title and the game screen, each replacing the other; and the same behind the curtain.
  void toGame();
  void toMainMenu();
  void zatToGame();
  void zatToMenu();
  /// The curtain comes on top to close, and goes when it has opened again.
  void showCurtain(Zat& curtain);
  void parkCurtain();

  // The design area is 1365 units wide, shown 1280 wide: every screen is scaled by `sclY` and shifted by `xOffset`.
  double sclY() const { return sclY_; }
  double xOffset() const { return xOffset_; }
  int widthStage() const { return widthStage_; }
  int heightStage() const { return heightStage_; }
  /// Ticks that the loading bar of the window takes.
  int loadingTime() const { return loadingTime_; }
  Game* game() const;

 private:
  void startUp();
  void attachScreen(Owned<Node> screen);

  Ref<Game> game_;
  Ref<MainMenu> title_;
  Ref<Zat> curtain_;
  Owned<Node> parkedCurtain_;
  int loadingTime_ = 210;
  int widthStage_ = 1280;
  int heightStage_ = 768;
  double sclY_ = 1;
  double xOffset_ = 0;
  bool end_ = false;
};

}  // namespace ladle::icecream
