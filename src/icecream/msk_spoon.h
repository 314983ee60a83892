#pragma once

#include "display/clip.h"
#include "icecream/interfaces.h"

namespace ladle::icecream {

/// A target that wanders over the counter, closing in on the bowl, and at last stops there: the spoon must keep
/// near it.
class MskSpoon : public IUpdable {
 public:
  static constexpr int kFullLevel = 1000;

  MskSpoon(Clip& target, double bowlX, double bowlY);

  void upd() override;
  void reset();
  void visibleMc(bool visible);

  int ttLevel() const { return ttLevel_; }
  int speed() const { return speed_; }
  /// Whether the wandering is over and the target makes for the bowl.
  bool headsHome() const { return ttLevel_ >= kFullLevel; }

 private:
  void chooseGoal();
  void steer();

  Ref<Clip> target_;
  Point start_;
  double bowlX_;
  double bowlY_;
  int speed_ = 0;
  int dir_ = 0;
  int tt_ = 0;
  int goX_ = 0;
  int goY_ = 0;
  int ttLevel_ = 0;
};

}  // namespace ladle::icecream
