#pragma once

#include <vector>

#include "display/node.h"

namespace ladle::icecream {

/// Things that jiggle for a moment: each swells and narrows in turn, less and less, until it stands still at its own
/// size. The recipe level wobbles what the child has just moved and the note that asks to be looked at again.
class Wobbles {
 public:
  /// Starts a wobble of the given size, or starts it afresh when the thing is already wobbling.
  void start(Node& node, double amplitude);
  /// One update of every wobble.
  void upd();
  bool wobbling(const Node& node) const;

 private:
  struct Wobble {
    Ref<Node> node;
    double phase = 0;
    double speed = 0;
    double amplitude = 0;
  };

  std::vector<Wobble> list_;
};

}  // namespace ladle::icecream
