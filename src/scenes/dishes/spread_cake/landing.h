#pragma once

#include <optional>

#include "display/clip.h"
#include "display/geometry.h"

namespace ladle {

/// What the finger lets go is carried on by the thing that lands in its place: from the frame after, that sets out
/// from where the carried one was let go, drawn `held` from the finger and `shrunk` to the carried one's size, and
/// lies in its own place and size on frame `last`.
struct Landing {
  int first;
  int last;
  const char* lands;
  Point held;
  double shrunk = 1;
};

/// The landings of a scene. The thing that lands is a fresh child of its own, whose keys stop as it is moved: let it
/// be placed anew for any keys after its landing.
class Landings {
 public:
  explicit Landings(Clip& scene) : scene_(scene) {}

  /// Keeps the place where the finger let the carried child go, for the next landing.
  void letGo(const char* carried) { letGoAt_ = scene_.child(carried).position(); }
  /// Takes the thing that lands from there to its place, one frame at a time.
  void add(const Landing& landing);

 private:
  void step(const Landing& landing);

  Clip& scene_;
  std::optional<Point> letGoAt_;
  Point from_;
  Point to_;
  Point size_;  ///< its own scale, across and down
  double shrunk_ = 1;
};

}  // namespace ladle
