#pragma once

#include <nlohmann/json_fwd.hpp>

#include "display/node.h"

namespace ladle {

/// Instance names and `#depth`s joined by dots, from the document clip or from `stage`. Null when there is none.
const Node* nodeAt(const std::string& path);

/// An object with `depth` generations of its children.
nlohmann::json describeNode(const Node& node, int depth);

/// A place on the stage that lies on the object's shape, uncovered if there is one.
std::optional<Point> pointOn(const Node& node);

}  // namespace ladle
