#pragma once

#include <optional>

#include "display/clip.h"
#include "display/geometry.h"
#include "display/tick_player.h"

namespace ladle {

/// What the finger lets go is carried on by the thing that lands in its place: on frame `first`, that sets out from
/// where the carried one was let go, drawn `held` from the finger and `shrunk` to the carried one's size (the size it
/// has when its own scale is 1: one that grew on the way is drawn larger by as much), and lies in
/// its own place and size `ticks` later, whether the scene plays on or waits meanwhile. Let go lower than `over`
/// above its place, a thing with it is first lifted to that height above it and then laid down onto it, rather than
/// slid across what lies there.
struct Landing {
  int first;
  const char* lands;
  int ticks;
  Point held = {};
  double shrunk = 1;
  double over = 0;
};

/// The landings of a scene. The thing that lands is a child of its own, whose keys stop once it is moved: let it be
/// placed anew for any keys after its landing.
class Landings {
 public:
  explicit Landings(Clip& scene) : scene_(scene), landing_(scene.watch()) {}

  /// Keeps the place where the finger let the carried child go, and the scale it had there, for the next landing.
  void letGo(const char* carried) {
    const Clip& child = scene_.child(carried);
    letGoAt_ = child.position();
    letGoScale_ = child.scaleX();
  }
  /// Lands on its frame, which has no other script.
  void add(const Landing& landing);
  /// Sets the landing out now, from a frame's own script.
  void land(const Landing& landing);

 private:
  void pose(Node& lands, double time) const;

  Clip& scene_;
  TickPlayer landing_;
  std::optional<Point> letGoAt_;
  double letGoScale_ = 1;
  Point from_;
  Point to_;
  Point size_;  ///< its own scale, across and down
  double shrunk_ = 1;
  double over_ = 0;
};

}  // namespace ladle
