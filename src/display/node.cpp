/*
 * Keeps the display tree in order: who owns whom, at which depth, and when an object ends. Ending
 * has two steps, since `retire` marks a whole subtree as gone while the memory is handed to
 * `turn::bury`. Changes to the pose or depth pass through `takeOver`, which marks the object as
 * run by code rather than by its parent's timeline.
 */
#include "display/node.h"

#include <algorithm>
#include <ranges>

#include "display/turn.h"

namespace ladle {

void Retire::operator()(Node* node) const {
  node->retire();
  node->parent_ = nullptr;
  turn::bury(std::unique_ptr<Node>(node));
}

Node::~Node() = default;

// The life ends first, so watches already read as dead when `retiring` runs. A second call does
// nothing, which lets an object be retired early and removed later.
void Node::retire() {
  if (gone()) return;
  life_.end();
  retiring();
  removeAllListeners();
  // An index stays usable should a child's `retiring` lengthen or shorten this list, where an
  // iterator might not.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->retire();
}

bool Node::onStage() const { return parent_ ? parent_->onStage() : root_; }

bool Node::contains(const Node& other) const { return &other == this || (other.parent_ && contains(*other.parent_)); }

Node* Node::findNode(std::string_view path) const {
  const auto dot = path.find('.');
  const auto name = path.substr(0, dot);
  // The topmost child of that name wins, and the search does not go back to a lower namesake if
  // the rest of the path fails there.
  for (const auto& child : children_ | std::views::reverse) {
    if (child->name_ != name || name.empty()) continue;
    return dot == std::string_view::npos ? child.get() : child->findNode(path.substr(dot + 1));
  }
  return nullptr;
}

void Node::missing(std::string_view path) const {
  std::string where = name_;
  for (const Node* node = parent_; node; node = node->parent_) where = node->name_ + "." + where;
  throw std::logic_error("'" + where + "' has no child '" + std::string(path) + "' of the kind asked for");
}

void Node::adopt(Owned<Node> child, std::optional<int> depth) {
  Node& added = *child;
  const int count = static_cast<int>(children_.size());
  added.parent_ = this;
  // With three children, a depth of 7 becomes 3 and -1 becomes 0.
  children_.insert(children_.begin() + std::clamp(depth.value_or(count), 0, count), std::move(child));
  if (onStage()) added.announce(events::kAddedToStage);
}

Owned<Node> Node::detach() {
  if (!parent_) return nullptr;
  const bool wasOnStage = onStage();
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + depth();
  if (place == siblings.end()) return nullptr;  // still under construction
  Owned<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  layer_ = -1;
  if (wasOnStage) announce(events::kRemovedFromStage);
  return self;
}

void Node::announce(std::string_view type) {
  // Listeners may alter the tree, so the nodes are gathered before the first is called, and a
  // `Ref` skips those that have gone meanwhile.
  std::vector<Ref<Node>> listening;
  const auto gather = [&](const auto& self, Node& node) -> void {
    if (node.hasEventListener(type)) listening.emplace_back(node);
    for (const auto& child : node.children_) self(self, *child);
  };
  gather(gather, *this);
  for (const auto& node : listening) {
    if (node) node->dispatchEvent(type);
  }
}

// Gives the number of siblings if the object is not among them, which `detach` and `setDepth`
// recognise as the end.
int Node::depth() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &Owned<Node>::get) - siblings.begin());
}

void Node::setDepth(int depth) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + this->depth();
  if (from == siblings.end()) return;
  Owned<Node> self = std::move(*from);
  siblings.erase(from);
  // The limit is taken after the erasure: with four siblings `raise` asks for 4 and gets 3, the
  // top.
  siblings.insert(siblings.begin() + std::clamp(depth, 0, static_cast<int>(siblings.size())), std::move(self));
  takeOver();
  // Without a layer, `Placements::depthFor` no longer takes this object as a mark for placing
  // others.
  layer_ = -1;
}

void Node::raise() {
  if (parent_) setDepth(static_cast<int>(parent_->children_.size()));
}

Pose& Node::takeOver() {
  takenOver_ = true;
  // A glide left running would go on hiding the pose that code sets, because `shownPose` prefers
  // it.
  gliding_.reset();
  return pose_;
}

void Node::setPosition(Point position) {
  setX(position.x);
  setY(position.y);
}

void Node::setScale(double x, double y) {
  takeOver().scaleX = x;
  pose_.scaleY = y;
}

void Node::setSize(double width, double height) {
  const Rect own = localBounds();
  if (!own.empty()) setScale(width / own.width, height / own.height);
}

Pose Node::shownPose() const { return gliding_.value_or(pose_).with(flourish_).with(shown_); }

void Node::makeButton() {
  takesPointer_ = handCursor_ = true;
  childrenTakePointer_ = false;
}

void Node::makeIntangible() {
  ignorePointer();
  intangible_ = true;
}

}  // namespace ladle
