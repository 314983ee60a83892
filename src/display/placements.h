#pragma once

#include <optional>
#include <vector>

#include "display/node.h"

namespace ladle {

struct Layer;
struct Timeline;

/// The children that a clip's timeline has placed: it makes them, poses them and takes them away.
class Placements {
 public:
  Placements(Clip& clip, const Timeline& timeline);

  void show(int frame);
  /// Moves on, by one tick, what runs in its own time whether or not the clip plays: entrances, loops and glides.
  void animate();

 private:
  struct Placed {
    const Layer* layer = nullptr;
    Ref<Node> node;
    int span = -1;
    int age = 0;  ///< ticks since it was placed
    Pose glideFrom;
    int glideAge = 0;
    int reactionAge = -1;
    /// For an entrance from the hand: the way from the let-go place, in the parent's coordinates.
    std::optional<Point> handStart;
  };
  /// A layer's object, and the mask that goes with it.
  struct Slot {
    Placed object;
    Placed mask;
  };
  /// What is left to see of a child while it plays its way out.
  struct Ghost {
    Node* node;
    const Layer* layer;
    int age = 0;
  };

  void place(Slot& slot, int index, int frame);
  Owned<Node> make(Placed& placed, int frame, Node* parent);
  void takeAway(Placed& placed);
  int depthFor(int layerIndex) const;
  void animateGhosts();
  static void dress(Node& node, const Layer& layer, int frame);
  static std::optional<Point> handStartOf(const Layer& layer, const Node& node, const Node* parent);
  static void repose(Placed& placed, int frame);
  static void steer(const Placed& placed, int frame);
  static void flourish(const Placed& placed);

  Clip& clip_;
  std::vector<Slot> slots_;
  std::vector<Ghost> ghosts_;
};

}  // namespace ladle
