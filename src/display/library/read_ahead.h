#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <set>

#include "display/library/timeline.h"

namespace ladle {

class Library;

/// What the game will show next, read a little at a time while a frame has time to spare, so that the screen that
/// shows it need not wait for its reading. Reading ahead changes nothing but how soon a symbol is ready.
class ReadAhead {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  /// What `layer`, a layer of `in`, places on `frame` of its own timeline (every frame when 0), and all of that.
  void ask(std::shared_ptr<const Timeline> in, const Layer& layer, int frame);
  /// Reads on until the deadline; says whether anything is left.
  bool readUntil(Library& library, Deadline deadline);

 private:
  struct Pending {
    std::shared_ptr<const Timeline> in;  ///< keeps the layer
    const Layer* layer;
    int frame;
    int nesting;
  };

  void expand(Library& library, const Pending& pending);

  std::deque<Pending> pending_;
  /// Timelines already gone through since the last ask, which a shared prop would otherwise have walked again.
  std::set<std::shared_ptr<const Timeline>> seen_;
};

}  // namespace ladle
