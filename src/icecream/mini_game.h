#pragma once

#include <functional>
#include <string_view>

#include "display/clip.h"
#include "icecream/interfaces.h"

namespace ladle::icecream {

/// A level: a small state machine over one clip. The game screen updates it once a frame and passes it the
/// pointer's presses and releases while its clip shows. It counts progress from 0 to 100; at 100 its clip plays
/// the final animation, and at the clip's last frame the level reports itself complete.
///
/// A level's constructor passes its clip, sets the progress step and its first state; its states read the clip's
/// frame and move on. See docs/icecream.md.
class MiniGame : public IUpdable, public IClickable, public IFreeable {
 public:
  using State = std::function<void()>;

  MiniGame(Node& container, std::string_view symbol);
  ~MiniGame() override;

  /// Adds a step of progress; with `checkWin`, reaching 100 starts the final animation.
  void proPlus(bool checkWin = true);
  /// Also tells the level's progress bar, which starts again from empty.
  void setProStep(double step);
  double pro() const { return pro_; }
  double proStep() const { return proStep_; }

  bool visible() const;
  void setVisible(bool visible);

  /// Runs the current state.
  void upd() override;
  void mDown() override {}
  void mUp() override {}
  /// Leaves the level unfinished: the window opens without praise.
  void skip();
  /// As `skip`, and the main game goes back to its title.
  void exitGame();
  void stop();
  void free() override;

  Clip& mc() const { return *mc_; }

 protected:
  void setState(State state) { state_ = std::move(state); }
  void stateVoid() { state_ = {}; }
  /// Plays the clip to its last frame, then reports the level complete.
  virtual void stateFinal();

 private:
  Ref<Clip> mc_;
  State state_;
  double pro_ = 0;
  double proStep_ = 0;
};

}  // namespace ladle::icecream
