#pragma once

#include <optional>

#include "display/node.h"

namespace ladle {

/// How an object follows the pointer.
struct Following {
  bool centred = false;        ///< its origin jumps onto the pointer; otherwise it keeps its distance
  std::optional<Rect> within;  ///< where its origin may go, in its parent's coordinates
};

/// The finger or the mouse: where it is, what follows it, and who hears of it.
class Pointer {
 public:
  Pointer(Node& stage, Node& overlay) : stage_(stage), overlay_(overlay) {}

  /// On the stage.
  Point position() const { return position_; }
  bool isDown() const { return down_; }
  /// The object that an event at this point would go to: the stage when there is no other.
  Node& targetAt(Point point) const;
  bool overHandCursor() const;

  /// One object follows at a time, with or without a press, and a release does not end it. Taken while the finger
  /// is up, it waits where it lies until the finger next comes down or moves: where a finger last lifted off a
  /// touch screen says nothing about where the child will touch next.
  void follow(Node& node, const Following& how = {});
  /// Lets the follower go where it is, and remembers that place for a moment: what the scene shows next may set out
  /// from where the finger put the thing down (`enter: {from: hand}`) instead of from a place fixed beforehand.
  void stopFollowing();
  Node* follower() const { return follower_.get(); }
  /// Where, on the stage, the last follower's origin was as it was let go, if that was no more than a tick or two ago.
  std::optional<Point> justLetGo() const;
  /// Ages what was just let go by one tick.
  void tick();

  void handle(PointerAction action, Point point);

 private:
  Point inParentOf(const Node& node) const;
  void keepDistance();
  void moveFollower();
  void send(std::string_view type, const Ref<Node>& target) const;
  void leave();

  Node& stage_;
  Node& overlay_;
  Point position_{kStageWidth / 2.0, kStageHeight / 2.0};
  bool down_ = false;
  Ref<Node> hovered_;
  Ref<Node> pressed_;
  Ref<Node> follower_;
  Point followerOffset_;
  bool followerCentred_ = false;
  bool followerWaits_ = false;  ///< taken while the finger was up, and no pointer action since
  std::optional<Rect> followerArea_;
  struct LetGo {
    Point at;
    int age = 0;
  };
  std::optional<LetGo> letGo_;
};

}  // namespace ladle
