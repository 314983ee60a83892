/*
 * Sets up the base level with one symbol and adds nothing else.
 */
#include "icecream/levels/ice_cream_decor.h"

namespace ladle::icecream {

ice_cream_decor::ice_cream_decor(Node& container) : MiniGame(container, "icecream/level15/McIceCreamDecor") {}

}  // namespace ladle::icecream
