#pragma once

#include <functional>

#include "display/node.h"

namespace ladle::icecream {

/// Tells a clockwise stir around a centre: the callback runs on every update from the second in a row in which the
/// pointer's direction from the centre fell by more than a threshold.
class MixCircle {
 public:
  MixCircle(Node& centre, std::function<void()> callback) : centre_(centre), callback_(std::move(callback)) {}

  /// `dirN` stands in for the pointer's direction when it is not -1; `dd` is the threshold in degrees.
  void upd(int dirN = -1, int dd = 3);
  int dirLast() const { return dirLast_; }

 private:
  Ref<Node> centre_;
  std::function<void()> callback_;
  int dirLast_ = 0;
  int winK_ = 0;
};

}  // namespace ladle::icecream
