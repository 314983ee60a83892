#pragma once

#include <string_view>

namespace ladle {

/// What a scene may ask of the step host. It is reached by `ancestor<SceneHost>()`, from scripts and handlers.
class SceneHost {
 public:
  /// Shows the Next button: the end of cooking steps 1 and 2, and of the decoration.
  virtual void showNext() = 0;
  /// Shows the win panel: the end of cooking steps 3 to 6.
  virtual void showWin() = 0;
  /// Shows Replay and Restart.
  virtual void showMealEndButtons() = 0;
  /// As a click on Next.
  virtual void onNext() = 0;
  /// Tears the shown step down and goes on to the next. The caller has gone when this returns.
  virtual void distory() = 0;
  /// Sets the step counter, so that the steps up to that one are skipped.
  virtual void setSouce(int step) = 0;
  /// Leaves the dish menu for the bonus game with that label, "frame9" to "frame12".
  virtual void openBonusGame(std::string_view label) = 0;

 protected:
  ~SceneHost() = default;
};

/// A scene, holder or menu that has something to release when its step ends.
class TornDown {
 public:
  virtual void distory() = 0;

 protected:
  ~TornDown() = default;
};

/// A decoration screen. Its holder starts it a moment after it appears.
class DecorationStart {
 public:
  virtual void init2() = 0;

 protected:
  ~DecorationStart() = default;
};

/// The entry of a bonus game, which the host makes by its symbol and then starts.
class BonusStart {
 public:
  virtual void startGame() = 0;

 protected:
  ~BonusStart() = default;
};

}  // namespace ladle
