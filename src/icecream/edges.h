#pragma once

#include "display/node.h"

namespace ladle::icecream {

// Move a node so that one edge of its bounds lies on a line of its parent: for laying out along the screen's edges.

inline void putLeft(Node& node, double x) { node.setX(node.x() + x - node.bounds().x); }
inline void putRight(Node& node, double x) { node.setX(node.x() + x - node.bounds().right()); }
inline void putTop(Node& node, double y) { node.setY(node.y() + y - node.bounds().y); }
inline void putBottom(Node& node, double y) { node.setY(node.y() + y - node.bounds().bottom()); }

}  // namespace ladle::icecream
