/*
 * Puts the objects of a timeline's layers into a clip and keeps them in step with its frame.
 * `show` first takes away what has ended, then places or reposes each layer's object and its mask,
 * and steers nested clips to their frame. `animate` advances the ages behind flourishes, reactions
 * and glides. Objects with a leaving motion stay in the clip as ghosts until that motion is over.
 */
#include "display/placements.h"

#include "display/art.h"
#include "display/clip.h"
#include "display/library/library.h"
#include "display/library/timeline.h"
#include "display/runtime.h"
#include "display/text/text_field.h"
#include "display/zone.h"

namespace ladle {

Placements::Placements(Clip& clip, const Timeline& timeline) : clip_(clip) {
  slots_.reserve(timeline.layers.size());
  // The slots point into the timeline, which must outlive them. A slot's index is also the layer
  // number that `depthFor` compares.
  for (const Layer& layer : timeline.layers) slots_.push_back({{&layer}, {layer.mask.get()}});
}

void Placements::show(int frame) {
  for (Slot& slot : slots_) {
    // A layer that passes straight from one span to another also loses its object, and the loop
    // below makes a new one.
    if (slot.object.span >= 0 && slot.object.span != slot.object.layer->spanAt(frame)) takeAway(slot.object);
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (slot.object.span >= 0) {
      repose(slot.object, frame);
      repose(slot.mask, frame);
    } else if (slot.object.layer->spanAt(frame) >= 0) {
      place(slot, static_cast<int>(i), frame);
    }
    steer(slot.object, frame);
    steer(slot.mask, frame);
    if (clip_.frame_ != frame) return;  // a child's script has sent the clip on, and that jump has done the rest
  }
}

void Placements::place(Slot& slot, int index, int frame) {
  // Starting from a fresh `Placed` resets the ages and any reaction or glide of the previous
  // object.
  slot.object = {.layer = slot.object.layer, .span = slot.object.layer->spanAt(frame)};
  Owned<Node> node = make(slot.object, frame, &clip_);
  if (slot.mask.layer) {
    slot.mask = {.layer = slot.mask.layer};
    // The mask gets no parent, as it is not among the clip's children; hence it never starts from
    // the hand.
    node->setMask(make(slot.mask, frame, nullptr));
  }
  node->layer_ = index;
  clip_.children_.insert(clip_.children_.begin() + depthFor(index), std::move(node));
}

Owned<Node> Placements::make(Placed& placed, int frame, Node* parent) {
  const Layer& layer = *placed.layer;
  const auto settleIn = [&](Node& node) {
    node.parent_ = parent;
    dress(node, layer, frame);
  };
  Owned<Node> node;
  if (const auto timeline = library().timelineOf(layer)) {
    Seed seed(timeline);
    seed.place = settleIn;
    node = library().instantiate(seed);
    // `dress` makes every unnamed object a decoration; one whose timeline has a class must remain
    // a target of its own.
    if (library().hasClass(*timeline)) node->decoration_ = false;
  } else {
    if (layer.zone) node = create<Zone>(*layer.zone);
    if (layer.text) node = create<TextField>(*layer.text);
    if (!node) node = create<Art>(library().drawing(layer.symbol, layer.parameters, layer.where));
    settleIn(*node);
  }
  placed.node = *node;
  // This needs the position that `dress` has set, and `flourish` in turn needs both the node and
  // the hand's start.
  placed.handStart = handStartOf(layer, *node, parent);
  flourish(placed);
  return node;
}

std::optional<Point> Placements::handStartOf(const Layer& layer, const Node& node, const Node* parent) {
  if (!layer.enter || !layer.enter->fromHand || !parent) return std::nullopt;
  const auto letGo = pointer().justLetGo();
  if (!letGo) return std::nullopt;
  // The offset from the resting place: let go at (120,80) in the parent, an object at (100,100)
  // starts from (20,-20).
  return parent->toLocal(*letGo) - node.position();
}

void Placements::dress(Node& node, const Layer& layer, int frame) {
  node.name_ = layer.name;
  node.pose_ = layer.poseAt(frame);
  node.pivot_ = layer.pivot;
  node.visible_ = !layer.hidden;
  node.filters_ = layer.filters;
  node.decoration_ = layer.name.empty();
  switch (layer.pointer) {
    case PointerUse::Both: break;
    case PointerUse::Whole: return node.setChildrenTakePointer(false);
    case PointerUse::Children: return node.setTakesPointer(false);
    case PointerUse::None: return node.makeIntangible();
  }
}

void Placements::takeAway(Placed& placed) {
  placed.span = -1;
  Node* node = placed.node.get();
  placed.node = {};
  // An object that has gone, or that code has moved to another parent, is left alone.
  if (!node || node->parent_ != &clip_) return;
  if (!placed.layer->leave || !node->visible_) return node->remove();
  // The ghost is ended for code but remains a child and is still drawn. Clearing its name keeps
  // `findNode` from returning it in place of a successor.
  node->retire();
  node->name_.clear();
  node->makeIntangible();
  ghosts_.push_back({node, placed.layer});
}

/// Just above the highest lower layer. What code has added or raised stays on top.
int Placements::depthFor(int layerIndex) const {
  // With children of layers 0, 2 and -1, layer 1 passes over the -1 and the 2 and goes to depth 1.
  // An equal layer also stops the search, so a new object lands above the ghost of its own layer.
  int depth = static_cast<int>(clip_.children_.size());
  for (; depth > 0; --depth) {
    const int below = clip_.children_[depth - 1]->layer_;
    if (below >= 0 && below <= layerIndex) break;
  }
  return depth;
}

void Placements::repose(Placed& placed, int frame) {
  Node* node = placed.node.get();
  if (!node) return;
  const Layer& layer = *placed.layer;
  // Stands before the check for `takenOver_`, so objects moved by code still react.
  if (layer.react && layer.react->answers(frame)) placed.reactionAge = 0;
  if (node->takenOver_ || layer.changes.empty()) return;
  const Pose pose = layer.poseAt(frame);
  if (layer.glide > 0 && pose != node->pose_) {
    // A new glide sets out from where an unfinished one has got to, so the drawn pose does not
    // jump.
    placed.glideFrom = node->gliding_.value_or(node->pose_);
    placed.glideAge = 0;
    node->gliding_ = placed.glideFrom.towards(pose, layer.glideShare(1));
  }
  // Geometry and hit tests use the target at once; only the drawing lags behind.
  node->pose_ = pose;
}

void Placements::steer(const Placed& placed, int frame) {
  if (!placed.node) return;
  if (const auto shown = placed.layer->shownFrameAt(frame)) {
    if (auto* clip = dynamic_cast<Clip*>(placed.node.get())) clip->gotoAndStop(*shown);
  }
}

void Placements::animate() {
  for (Slot& slot : slots_) {
    for (Placed* placed : {&slot.object, &slot.mask}) {
      if (!placed->layer || !placed->layer->movesByItself() || !placed->node) continue;
      ++placed->age;
      if (placed->reactionAge >= 0) ++placed->reactionAge;
      flourish(*placed);
      Node& node = *placed->node;
      if (!node.gliding_) continue;
      node.gliding_ = placed->glideFrom.towards(node.pose_, placed->layer->glideShare(++placed->glideAge + 1));
      // With a glide of 4, `repose` shows share 1 and the next three calls shares 2, 3 and 4. The
      // last then drops the glide, leaving `pose_` to be drawn.
      if (placed->glideAge + 1 >= placed->layer->glide) node.gliding_.reset();
    }
  }
  animateGhosts();
}

void Placements::flourish(const Placed& placed) {
  const Layer& layer = *placed.layer;
  // Built anew from the ages each time, so offsets don't add up from tick to tick.
  Pose offset;
  if (layer.enter) offset = layer.enter->arriving(placed.age, placed.handStart);
  if (layer.loop) offset = offset.with(layer.loop->looping(placed.age));
  if (layer.react && placed.reactionAge >= 0) offset = offset.with(layer.react->leaving(placed.reactionAge));
  placed.node->flourish_ = offset;
}

void Placements::animateGhosts() {
  std::erase_if(ghosts_, [this](Ghost& ghost) {
    // The ghost may have been removed by other means, so its pointer is only compared until it is
    // found among the children.
    if (std::ranges::find(clip_.children_, ghost.node, &Owned<Node>::get) == clip_.children_.end()) return true;
    const Motion& leave = *ghost.layer->leave;
    ghost.node->flourish_ = leave.leaving(++ghost.age);
    // With a delay of 2 and 5 ticks, the ghost stays through age 6 and is removed at 7.
    if (ghost.age < leave.delay + leave.ticks) return false;
    ghost.node->remove();
    return true;
  });
}

}  // namespace ladle
