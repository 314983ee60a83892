/*
 * Looks into the running game's display tree for the drive tool: it finds an object by its path,
 * describes it as JSON, and picks a place where a press would land on it. Paths are followed down
 * from the global stage, one child at a step. The place is found by trying points of a grid,
 * nearest the middle first, against the object's shape and the pointer's own choice of target.
 */
#include "inspect.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "display/clip.h"
#include "display/runtime.h"
#include "display/text/text_field.h"

namespace ladle {
namespace {

// Where several children share a name the first in the list is taken; the others can be reached by
// their number, as in "#2".
const Node* childOf(const Node& parent, const std::string& step) {
  for (std::size_t depth = 0; depth < parent.children().size(); ++depth) {
    const Node& child = *parent.children()[depth];
    if (child.name() == step || '#' + std::to_string(depth) == step) return &child;
  }
  return nullptr;
}

/// A grid over an area, from its middle outwards.
std::vector<Point> gridOver(const Rect& area, int side) {
  std::vector<Point> points;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      // Points lie in the middle of their cells: 150 units across in 15 columns start 5 units in.
      // An odd side puts one point exactly in the area's middle.
      points.push_back({area.x + area.width * (column + 0.5) / side, area.y + area.height * (row + 0.5) / side});
    }
  }
  const Point middle{area.x + area.width / 2, area.y + area.height / 2};
  // Points equally far from the middle keep their row order, so the same area gives the same order
  // each time.
  std::ranges::stable_sort(points, {}, [middle](Point point) { return distance(point, middle); });
  return points;
}

}  // namespace

const Node* nodeAt(const std::string& path) {
  // A path that does not begin at the stage starts from the stage's first child: "main.card"
  // becomes "stage.#0.main.card".
  std::istringstream steps(path == "stage" || path.starts_with("stage.") ? path : "stage.#0." + path);
  std::string step;
  // Drops the leading "stage", since the search already begins there.
  std::getline(steps, step, '.');
  const Node* node = &stage();
  while (node && std::getline(steps, step, '.')) node = childOf(*node, step);
  return node;
}

nlohmann::json describeNode(const Node& node, int depth) {
  const auto* clip = dynamic_cast<const Clip*>(&node);
  const Rect bounds = node.stageBounds();
  nlohmann::json description{{"name", node.name()},
                             {"symbol", clip ? clip->symbol() : ""},
                             {"frame", clip ? clip->currentFrame() : 1},
                             {"frames", clip ? clip->totalFrames() : 1},
                             {"playing", clip && clip->isPlaying()},
                             {"visible", node.visible()},
                             {"alpha", node.alpha()},
                             {"bounds", {bounds.x, bounds.y, bounds.width, bounds.height}},
                             {"listens", nlohmann::json::array()},
                             {"children", nlohmann::json::array()}};
  if (const auto* field = dynamic_cast<const TextField*>(&node)) description["text"] = field->text();
  for (const auto type : {events::kPress, events::kRelease, events::kClick, events::kMove}) {
    if (node.hasEventListener(type)) description["listens"].push_back(type);
  }
  // At depth 0 the children stay an empty list, even where the object has some.
  if (depth == 0) return description;
  for (const auto& child : node.children()) description["children"].push_back(describeNode(*child, depth - 1));
  return description;
}

std::optional<Point> pointOn(const Node& node) {
  const Rect bounds = node.stageBounds();
  // Only the part on the stage is searched: bounds from -20 to 80 leave 0 to 80. An object wholly
  // outside leaves no width or height, and has no point.
  const Point corner{std::max(bounds.x, 0.0), std::max(bounds.y, 0.0)};
  const Rect area{corner.x, corner.y, std::min(bounds.right(), kStageArea.width) - corner.x,
                  std::min(bounds.bottom(), kStageArea.height) - corner.y};
  if (area.width <= 0 || area.height <= 0) return std::nullopt;

  std::optional<Point> covered;
  // The fine grid has 8281 points against 225, and is tried only when the coarse one gave no
  // uncovered point.
  for (const int side : {15, 91}) {  // the fine grid finds slivers
    for (const Point point : gridOver(area, side)) {
      if (!node.hitsShape(point)) continue;
      if (node.contains(pointer().targetAt(point))) return point;
      // Keeps the first covered point, to be returned if neither grid finds an uncovered one.
      if (!covered) covered = point;
    }
  }
  return covered;
}

}  // namespace ladle
