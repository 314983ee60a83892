/*
 * Works out bounds and hit tests from the plain `pose_`, by walking down the tree. Bounds carry a
 * matrix down to the children, whereas hit tests carry the point into each object's own
 * coordinates through `reach`. A mask is applied before its object's own matrix, as it stands in
 * the parent's coordinates.
 */
#include <ranges>

#include "display/node.h"

namespace ladle {

// The object's own matrix acts first, then those of its ancestors outwards.
Matrix Node::stageMatrix() const { return parent_ ? parent_->stageMatrix() * matrix() : matrix(); }

Rect Node::boundsUnder(const Matrix& matrix) const {
  Rect all = matrix.map(extent());
  for (const auto& child : children_) {
    if (!child->intangible_) all = all.united(child->maskedBounds(matrix));
  }
  return all;
}

Rect Node::maskedBounds(const Matrix& parentMatrix) const {
  const Rect all = boundsUnder(parentMatrix * matrix());
  return mask_ ? all.intersection(mask_->maskedBounds(parentMatrix)) : all;
}

Rect Node::bounds() const { return maskedBounds({}); }

Rect Node::stageBounds() const { return maskedBounds(parent_ ? parent_->stageMatrix() : Matrix{}); }

Rect Node::centredRect() const {
  const Rect box = bounds();
  return Rect::around(position(), box.width, box.height);
}

/// A point of the parent in this object's coordinates, unless the mask or a scale of nothing rules it out.
std::optional<Point> Node::reach(Point inParent) const {
  const Matrix own = matrix();
  // An object scaled to nothing has no inverse and so can't be hit.
  if (!own.invertible() || (mask_ && !mask_->shapeHas(inParent, false))) return std::nullopt;
  return own.inverse().map(inParent);
}

bool Node::shapeHas(Point inParent, bool forPointer) const {
  // With both switches off the whole subtree drops out, but only for the pointer; `hitsShape` and
  // masks still count it.
  if (forPointer && !takesPointer_ && !childrenTakePointer_) return false;
  const auto local = reach(inParent);
  if (!local) return false;
  return covers(*local) || std::ranges::any_of(children_, [&](const auto& child) {
           return child->visible_ && !child->intangible_ && child->shapeHas(*local, forPointer);
         });
}

bool Node::hitsShape(Point onStage) const { return shapeHas(parent_ ? parent_->toLocal(onStage) : onStage, false); }

Node* Node::pick(Point inParent) {
  if (!visible_) return nullptr;
  // The children's shapes count, but the object itself is the answer.
  if (!childrenTakePointer_) return shapeHas(inParent, true) ? this : nullptr;
  const auto local = reach(inParent);
  if (!local) return nullptr;
  for (const auto& child : children_ | std::views::reverse) {
    // A decoration is passed over here so that it can't block a sibling beneath it; it counts
    // below, as part of this object's shape.
    if (Node* target = child->decoration_ ? nullptr : child->pick(*local)) return target;
  }
  const auto decorates = [&](const auto& child) {
    return child->decoration_ && child->visible_ && child->shapeHas(*local, true);
  };
  return takesPointer_ && (covers(*local) || std::ranges::any_of(children_, decorates)) ? this : nullptr;
}

}  // namespace ladle
