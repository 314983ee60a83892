#pragma once

#include <memory>

#include "display/node.h"
#include "icecream/mini_game.h"

namespace ladle::icecream {

/// The level at a place in the play order, built over the level layer; null where none is built yet.
std::unique_ptr<MiniGame> makeLevel(int index, Node& container);

}  // namespace ladle::icecream
