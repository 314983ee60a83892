#pragma once

#include <memory>
#include <vector>

#include "icecream/levels/carried_cup.h"
#include "icecream/mini_game.h"
#include "icecream/pool.h"

namespace ladle::icecream {

/// One scoop on its way down from the nozzle. Its clip stays with it in the pool between falls.
struct CreamDrop {
  Owned<Node> spare;  ///< the clip while it waits in the pool
  Ref<Clip> mc;
};

/// Fill the cups: a tap squeezes a scoop from the machine that rides along its beam, and it falls into the cup
/// below if the cup is standing there. Seven cups in turn, six scoops each; the machine and the cups move faster
/// with each cup, and the machine can hold seven scoops, refilling one every twenty updates.
class MiniGameDropIceCream : public MiniGame {
 public:
  explicit MiniGameDropIceCream(Node& container);

  void mDown() override;
  void free() override;

  int cupNumber() const { return levelNow_ + 1; }
  int drops() const { return drops_; }

 protected:
  void stateFinal() override;

 private:
  enum class CupMoves { FromLeft, Idle, ToRight };
  static constexpr double kNearSize = 1.48;  ///< the machine's size while the beam keeps its height

  void stateGame();
  void startCup();
  void moveCup();
  void moveLift();
  void moveRail();
  /// The machine at its current size.
  void resizeMachine();
  void moveDrops(bool catching);
  void catchDrop(CreamDrop& drop);
  /// A scoop that missed lands on the counter.
  void splat(Clip& scoop);
  void refill();
  void swellHeld();
  /// The hint asks for a tap only while a scoop let go now would land in the cup, and a tap there reaches the level.
  void showAim();
  bool scoopWouldLand() const;
  /// The line a scoop let go now would fall along, down to the counter.
  void showFall();
  Point dropStart() const;

  Clip& cup() const { return mc().child("cup"); }
  Clip& railUp() const { return mc().child("railUp"); }
  Clip& rail() const { return mc().child("railUp.rail"); }
  Clip& nozzle() const { return mc().child("railUp.rail.mod"); }

  int levelNow_ = 0;
  int levelAll_ = 7;
  int dropsMax_ = 7;
  int drops_ = 7;
  double dropsRecoverySpeed_ = 0.05;
  double dropsRecoveryNow_ = 0;
  double proNext_ = 100.0 / 7;
  int railSpd_ = 0;
  int railUpSpd_ = 0;
  double cupSpd_ = 0;
  int railDir_ = 1;
  int railUpDir_ = 1;
  double cupT_ = 0;
  CupMoves cupMoves_ = CupMoves::FromLeft;
  Pool<CreamDrop> pool_;
  std::vector<std::unique_ptr<CreamDrop>> falling_;
  Rect dropBox_;  ///< a scoop's box about its origin
  CarriedCup carried_;
  double size_ = kNearSize;  ///< the machine's size, to its size as drawn for a moving beam
  Point barSize_;            ///< the gauge's scale as drawn
  Point hintAt_;             ///< the tapping hint's place on the machine as drawn
  int served_ = 0;           ///< full cups that have reached the back of the counter
};

}  // namespace ladle::icecream
