#pragma once

#include <memory>

#include "icecream/mini_game.h"
#include "icecream/msk_spoon.h"

namespace ladle::icecream {

/// Spoon the sugar into the bowl: the child picks up the spoon and keeps it on a glowing spot that wanders over the
/// counter and at last settles on the bowl, and lets go there. Straying too far spills the spoonful back.
class MiniGameDragSugar : public MiniGame {
 public:
  explicit MiniGameDragSugar(Node& container);

  void mDown() override;
  void mUp() override;
  void free() override;

 protected:
  void stateFinal() override;

 private:
  void stateGame();
  void moveSpoon(Point goal, double share);
  /// The empty spoon turns its handle up as it nears the bag's mouth, and back as it leaves full.
  void tiltSpoon();
  /// The moving hint: on the spoon while it waits to be picked up, then on the spot to follow until it settles.
  void placeLead();
  void showBagFront(bool shown);
  /// Whether letting go now pours: the spoon, as the stage sees it, lies on the bowl's unseen shape.
  bool spoonOverBowl();

  bool drag_ = false;
  bool refilling_ = false;  // the empty spoon goes to the bag, and back full, by itself
  Point start_;
  int goX_ = 0;
  int goY_ = 0;
  std::unique_ptr<MskSpoon> target_;
};

}  // namespace ladle::icecream
