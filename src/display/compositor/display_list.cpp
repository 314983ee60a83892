/*
 * Flattens a node tree into items in painting order, each with its box in pixels and a look.
 * `gather` works out what a node inherits, and `gatherContent` emits its leaf and goes down to its
 * children. A node with a mask or filters has its content collected apart and wrapped as one item.
 * Leaves and filters are pointed at, not copied, so they must outlive the list.
 */
#include "display/compositor/display_list.h"

#include "display/compositor/filters.h"
#include "display/compositor/hash.h"
#include "display/zone.h"

namespace ladle {
namespace {

using Item = DisplayList::Item;

// Below this even an opaque pixel comes to less than one step of an eight-bit channel.
constexpr double kLeastAlpha = 1.0 / 255;
/// Pixels that smoothing and snapping may add around a leaf.
constexpr double kFringe = 2;

Rect wholePixels(const Rect& rect) {
  // Both edges are rounded outwards, not the width: 1.3 to 4.2 becomes 1 to 5, four pixels, where
  // 2.9 rounded up would give three.
  const double left = std::floor(rect.x);
  const double top = std::floor(rect.y);
  return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

Item groupOf(std::vector<Item> content) {
  Item group{.content = std::move(content)};
  Hash look;
  for (const Item& item : group.content) {
    group.box = group.box.united(item.box);
    look << item.look;
  }
  group.look = look.value;
  return group;
}

Item filtered(std::vector<Item> content, const std::vector<Filter>& filters, Point pixelsPerUnit) {
  Item group = groupOf(std::move(content));
  group.filters = &filters;
  Hash look{group.look};
  for (const Filter& f : filters) {
    // Each filter works on the result of the one before, so their reaches add up.
    group.box = group.box.grown(reachOf(f, pixelsPerUnit));
    look << 1.0 * f.colour << f.alpha << f.blurX << f.blurY << f.strength << f.distance << f.angle
         << f.quality * 4.0 + f.inner * 2 + f.knockout;
  }
  group.look = look.value;
  return group;
}

Item masked(std::vector<Item> content, std::vector<Item> shape) {
  Item group = groupOf(std::move(content));
  Item mask = groupOf(std::move(shape));
  group.box = group.box.intersection(mask.box);
  group.look = (Hash{group.look} << mask.look).value;
  group.mask = std::move(mask.content);
  return group;
}

}  // namespace

void DisplayList::add(const Node& node) { gather(node, {view_}, items_); }

// This skips `gather` for the node itself, and with it the node's visibility, mask and filters.
void DisplayList::addContent(const Node& node) { gatherContent(node, {view_}, items_); }

void DisplayList::gather(const Node& node, const Inherited& parent, std::vector<Item>& into) const {
  if (!node.visible()) return;
  const Pose pose = node.shownPose();
  const Inherited own{parent.matrix * pose.matrix(node.pivot()), parent.alpha * std::min(pose.alpha, 1.0),
                      parent.colour * pose.colour, parent.asMask};
  if (own.alpha < kLeastAlpha || !own.matrix.invertible()) return;
  if (!node.mask() && node.filters().empty()) return gatherContent(node, own, into);

  std::vector<Item> content;
  gatherContent(node, own, content);
  if (content.empty()) return;
  // Filters come before the mask, so that the mask also cuts what they paint beyond the shape.
  if (!node.filters().empty()) content = {filtered(std::move(content), node.filters(), pixelsPerUnit())};
  if (node.mask()) {
    std::vector<Item> shape;
    // The mask stands in the parent's coordinates and starts at full alpha, as the content already
    // carries the inherited one.
    gather(*node.mask(), {.matrix = parent.matrix, .asMask = true}, shape);
    content = {masked(std::move(content), std::move(shape))};
  }
  // One of the branches above has run, so `content` holds a single group; its box is empty if the
  // mask misses it.
  if (!content.front().box.empty()) into.push_back(std::move(content.front()));
}

void DisplayList::gatherContent(const Node& node, const Inherited& own, std::vector<Item>& into) const {
  if (const auto* leaf = dynamic_cast<const Leaf*>(&node)) {
    const auto* zone = own.asMask ? dynamic_cast<const Zone*>(leaf) : nullptr;
    const Rect ink = zone ? zone->shape().area : leaf->inkExtent();
    if (!ink.empty()) {
      into.push_back({leaf, own.matrix, own.alpha, own.colour, wholePixels(own.matrix.map(ink).grown(kFringe)),
                      (Hash() << leaf->look() << own.matrix << own.alpha << own.colour).value});
    }
  }
  for (const auto& child : node.children()) gather(*child, own, into);
}

}  // namespace ladle
