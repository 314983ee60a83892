#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/event_dispatcher.h"
#include "display/filter.h"
#include "display/hooks.h"
#include "display/lifetime.h"
#include "display/pose.h"

namespace ladle {

class Clip;
class Node;

/// Ends an object at once, and frees it when nothing of it can be on the stack any more.
struct Retire {
  void operator()(Node* node) const;
};

template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Arguments>
Owned<T> create(Arguments&&... arguments) {
  return Owned<T>(std::make_unique<T>(std::forward<Arguments>(arguments)...).release());
}

/// An object of the display tree. It owns its children; by itself it is an empty group.
class Node : public EventDispatcher {
 public:
  Node() = default;
  ~Node() override;

  const std::string& name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  Lifetime::Watch watch() const { return life_.watch(); }
  bool gone() const { return life_.ended(); }
  /// Listeners and timers that last as long as this object.
  Hooks& hooks() { return hooks_; }

  // The tree

  Node* parent() const { return parent_; }
  /// Bottom first.
  const std::vector<Owned<Node>>& children() const { return children_; }
  bool onStage() const;
  /// True for this object and for all inside it.
  bool contains(const Node& other) const;

  /// The nearest ancestor of a class, or null.
  template <class T>
  T* ancestor() const {
    for (Node* node = parent_; node; node = node->parent_) {
      if (auto* wanted = dynamic_cast<T*>(node)) return wanted;
    }
    return nullptr;
  }
  /// The child at a path of instance names ("mc.aa"), or null. Whatever a timeline names is a `Clip` or a text field.
  template <class T = Clip>
  T* find(std::string_view path) const {
    return dynamic_cast<T*>(findNode(path));
  }
  /// As `find`, for a child that must be there.
  template <class T = Clip>
  T& child(std::string_view path) const {
    if (T* found = find<T>(path)) return *found;
    missing(path);
  }

  /// Puts a child on top, or at a depth.
  template <class T>
  T& add(Owned<T> child, std::optional<int> depth = std::nullopt) {
    T& added = *child;
    adopt(std::move(child), depth);
    return added;
  }
  template <class T, class... Arguments>
  T& make(Arguments&&... arguments) {
    return add(create<T>(std::forward<Arguments>(arguments)...));
  }
  /// Takes this object out of its parent, alive, to be added again later. Empty when it has no parent.
  Owned<Node> detach();
  /// Takes this object out of its parent for good.
  void remove() { detach(); }

  int depth() const;
  void setDepth(int depth);
  void raise();

  // The pose. Once code has changed it, or the depth, the parent's timeline leaves the object alone.

  const Pose& pose() const { return pose_; }
  Point position() const { return {pose_.x, pose_.y}; }
  double x() const { return pose_.x; }
  double y() const { return pose_.y; }
  double scaleX() const { return pose_.scaleX; }
  double scaleY() const { return pose_.scaleY; }
  double rotation() const { return pose_.rotation; }
  double alpha() const { return pose_.alpha; }
  void setPose(const Pose& pose) { takeOver() = pose; }
  void setPosition(Point position);
  void setX(double x) { takeOver().x = x; }
  void setY(double y) { takeOver().y = y; }
  void setScale(double scale) { setScale(scale, scale); }
  void setScale(double x, double y);
  void setRotation(double degrees) { takeOver().rotation = degrees; }
  void setAlpha(double alpha) { takeOver().alpha = std::clamp(alpha, 0.0, 1.0); }
  void setColourTransform(const ColourTransform& colour) { takeOver().colour = colour; }
  /// Scales an upright object to a size in its parent.
  void setSize(double width, double height);

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  const std::vector<Filter>& filters() const { return filters_; }
  void setFilters(std::vector<Filter> filters) { filters_ = std::move(filters); }
  /// The shape outside which this object is neither seen nor hit. It stands in the parent's coordinates.
  const Node* mask() const { return mask_.get(); }
  void setMask(Owned<Node> mask) { mask_ = std::move(mask); }

  /// The pose that is drawn: `pose` with the timeline's gliding and flourishes and what the object's own kind lays
  /// over them (a pressed button's size, a held-back hint's fade), all of which geometry and hit tests ignore.
  Pose shownPose() const;
  /// Lays a movement over the drawn pose, as a timeline's flourishes do, for objects that code places and animates.
  void setShownOffset(const Pose& offset) { flourish_ = offset; }
  Point pivot() const { return pivot_; }

  // Geometry

  Matrix matrix() const { return pose_.matrix(pivot_); }
  Matrix stageMatrix() const;
  Point toStage(Point local) const { return stageMatrix().map(local); }
  Point toLocal(Point onStage) const { return stageMatrix().inverse().map(onStage); }
  Rect localBounds() const { return boundsUnder({}); }
  /// In the parent's coordinates.
  Rect bounds() const;
  Rect stageBounds() const;
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  /// As wide and as high as the object, centred on its position.
  Rect centredRect() const;

  /// Whether a point of the stage lies on the drawn shape, whatever covers it and even while the object is hidden.
  bool hitsShape(Point onStage) const;
  bool hitsBox(Point onStage) const { return stageBounds().contains(onStage); }
  bool overlaps(const Node& other) const { return stageBounds().overlaps(other.stageBounds()); }

  // The pointer

  void setTakesPointer(bool takes) { takesPointer_ = takes; }
  /// Without it, the object takes the pointer as a whole in its children's place.
  void setChildrenTakePointer(bool take) { childrenTakePointer_ = take; }
  /// Neither the object nor anything in it takes the pointer.
  void ignorePointer() { takesPointer_ = childrenTakePointer_ = false; }
  /// Seen, but no part of any bounds or hit test: a hint, a sparkle.
  void makeIntangible();
  /// Takes the pointer as a whole, and shows the hand cursor.
  void makeButton();
  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool hand) { handCursor_ = hand; }
  /// The topmost object here that takes the pointer at a point in the parent's coordinates, or null.
  Node* pick(Point inParent);

 protected:
  /// The bounds and the shape of what the object itself draws, in its own coordinates.
  virtual Rect extent() const { return {}; }
  virtual bool covers(Point) const { return false; }
  /// Called at the moment the object goes, while its children are still there. The destructor follows a little later.
  virtual void retiring() {}
  /// Draws the object smaller or larger without changing what can be hit.
  void setShownScale(double scale) { shown_.scaleX = shown_.scaleY = scale; }
  /// Fades what is drawn of the object over whatever its timeline and its code give it.
  void setShownAlpha(double alpha) { shown_.alpha = alpha; }

 private:
  friend struct Retire;
  friend class Placements;
  friend class Runtime;

  Pose& takeOver();
  Node* findNode(std::string_view path) const;
  [[noreturn]] void missing(std::string_view path) const;
  void adopt(Owned<Node> child, std::optional<int> depth);
  void announce(std::string_view type);
  void retire();
  Rect boundsUnder(const Matrix& matrix) const;
  Rect maskedBounds(const Matrix& parentMatrix) const;
  std::optional<Point> reach(Point inParent) const;
  bool shapeHas(Point inParent, bool forPointer) const;

  Lifetime life_;
  Hooks hooks_{life_.watch()};
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<Owned<Node>> children_;
  Owned<Node> mask_;
  std::vector<Filter> filters_;
  Pose pose_;
  Pose flourish_;
  std::optional<Pose> gliding_;
  Point pivot_;
  Pose shown_;      ///< what the object's own kind lays over all that: a pressed button's size, a held-back hint's fade
  int layer_ = -1;  ///< its layer in the parent's timeline, while that decides its depth
  bool takenOver_ = false;
  bool visible_ = true;
  bool takesPointer_ = true;
  bool childrenTakePointer_ = true;
  bool decoration_ = false;  ///< part of its parent's shape, but never a target and never in a sibling's way
  bool intangible_ = false;
  bool handCursor_ = false;
  bool root_ = false;
};

}  // namespace ladle
