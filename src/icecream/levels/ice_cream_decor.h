#pragma once

#include "icecream/mini_game.h"

namespace ladle::icecream {

/// The place after the last level, where the cups would be decorated: it shows them and waits. The game ends before
/// it, so only a game that went on past the cups would show it.
class ice_cream_decor : public MiniGame {
 public:
  explicit ice_cream_decor(Node& container);
};

}  // namespace ladle::icecream
