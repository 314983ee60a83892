#include "display/pointer.h"

#include <utility>

#include "display/turn.h"

namespace ladle {
namespace {

/// How long a let-go place is worth following up: the scene that shows the landing may begin in the same tick as the
/// let-go or in the next one.
constexpr int kHandOverTicks = 2;

}  // namespace

Node& Pointer::targetAt(Point point) const {
  if (Node* target = overlay_.pick(point)) return *target;
  if (Node* target = stage_.pick(point)) return *target;
  return stage_;
}

bool Pointer::overHandCursor() const {
  for (const Node* node = hovered_.get(); node; node = node->parent()) {
    if (node->handCursor()) return true;
  }
  return false;
}

void Pointer::follow(Node& node, const Following& how) {
  follower_ = node;
  followerCentred_ = how.centred;
  followerArea_ = how.within;
  followerWaits_ = !down_;
  if (!followerWaits_) {
    keepDistance();
    moveFollower();
  }
}

void Pointer::stopFollowing() {
  if (follower_ && follower_->onStage()) {
    const Node* parent = follower_->parent();
    letGo_ = LetGo{parent ? parent->toStage(follower_->position()) : follower_->position()};
  }
  follower_ = {};
}

std::optional<Point> Pointer::justLetGo() const {
  if (!letGo_ || letGo_->age > kHandOverTicks) return std::nullopt;
  return letGo_->at;
}

void Pointer::tick() {
  if (letGo_ && ++letGo_->age > kHandOverTicks) letGo_.reset();
}

void Pointer::keepDistance() {
  followerOffset_ = followerCentred_ ? Point{} : follower_->position() - inParentOf(*follower_);
}

Point Pointer::inParentOf(const Node& node) const {
  return node.parent() ? node.parent()->toLocal(position_) : position_;
}

void Pointer::moveFollower() {
  if (!follower_) return;
  const Point place = inParentOf(*follower_) + followerOffset_;
  follower_->setPosition(followerArea_ ? followerArea_->clamp(place) : place);
}

void Pointer::handle(PointerAction action, Point point) {
  if (action == PointerAction::Leave) return leave();
  position_ = point;
  if (action != PointerAction::Move) down_ = action == PointerAction::Press;
  // A follower that waited keeps its distance from where the finger now is, or jumps onto it when centred.
  if (follower_ && std::exchange(followerWaits_, false)) keepDistance();
  moveFollower();

  const Ref<Node> target = targetAt(point);
  if (hovered_.get() != target.get()) {
    send(events::kOut, std::exchange(hovered_, target));
    send(events::kOver, target);
  }
  switch (action) {
    case PointerAction::Move: return send(events::kMove, target);
    case PointerAction::Press: return send(events::kPress, pressed_ = target);
    case PointerAction::Release:
      send(events::kRelease, target);
      if (std::exchange(pressed_, {}).get() == target.get()) send(events::kClick, target);
      return;
    case PointerAction::Leave: return;
  }
}

void Pointer::leave() {
  // Nothing lies under a pointer that is off the screen, so only the stage hears of it.
  send(events::kOut, std::exchange(hovered_, {}));
  Event event(events::kLeave);
  event.point = position_;
  turn::run([&] { stage_.dispatchEvent(event); });
}

void Pointer::send(std::string_view type, const Ref<Node>& target) const {
  // The way to the stage is fixed beforehand, so the stage hears of it even if a handler removes the target.
  std::vector<Node*> way;
  for (Node* node = target.get(); node; node = node->parent()) way.push_back(node);
  Event event(type);
  event.target = target.get();
  event.point = position_;
  event.bubbles = true;
  turn::run([&] {
    for (Node* node : way) {
      event.currentTarget = node;
      if (event.bubbles) node->dispatchEvent(event);
    }
  });
}

}  // namespace ladle
