#pragma once

#include <vector>

#include "display/clip.h"

namespace ladle::icecream {

/// The three-cups game: the ball is shown under a cup, the cups swirl and change places five times (the ball may
/// hop to another cup on the way), and a tap on the cup that holds the ball sends it flying to the parent's
/// `ballTarget` while the game fades away. A wrong cup lifts, and the cups go round again.
class SpinCups : public Clip {
 public:
  enum class State { Waiting, Show, Cup, Ball, Choose, FailShow, ToTarget, Ended };

  SpinCups();

  /// The shade behind the game, never darker than it starts.
  void setBgAlpha(double alpha);
  State state() const { return state_; }
  /// Where the ball is now: the cup it lies under.
  const Clip& ballsCup() const { return *cups_.at(myCup_).mc; }

 private:
  struct Cup {
    Ref<Clip> mc;
    int xs = 0;  ///< the home it travels round to
    int ys = 0;
  };

  void start();
  void newGame();
  void tick();
  void step();
  void show();
  void swapCups();
  void hopBall();
  void choose();
  void toTarget();
  void end();
  void nextMove();
  void pick(std::size_t cup);
  /// Success: sparkles burst round the ball that was found.
  void sparkle();
  /// Each cup is pulled towards its home and pushed sideways, so it circles while it travels.
  void swirl();
  void ballOntoItsCup();
  void shadeUnderBall();
  void showHint();
  std::size_t randomCup() const;
  std::size_t otherCup(std::size_t than) const;

  std::vector<Cup> cups_;
  std::size_t myCup_ = 0;
  State state_ = State::Waiting;
  int timer_ = 0;
  int mixCount_ = 0;
  int mixCountMax_ = 5;
  double spinSpd_ = 0;
  int waited_ = 0;
  Hooks ticking_{watch()};
  Hooks pressing_{watch()};
};

}  // namespace ladle::icecream
