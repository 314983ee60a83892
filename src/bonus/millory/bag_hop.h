#pragma once

#include "display/clip.h"
#include "display/geometry.h"

namespace ladle {

/// A piping bag pressed again while it is still over the cake flies straight from where it is to its next place,
/// so that one bag is seen: its trip to the old place rests home unseen, and the trip to the new place starts with
/// the bag at its nozzle point, carried there from where the old one was.
class BagHop {
 public:
  static constexpr int kTicks = 3;  // as long as the way out from the glass

  /// Carries the bag of trip `from` over to the place of trip `to`, which then pipes.
  void start(Clip& from, Clip& to);
  void tick();
  /// Ends a hop under way, leaving its bag at its place.
  void finish();

 private:
  Ref<Clip> trip_;
  Point rest_;
  Point offset_;
  int ticks_ = 0;
};

}  // namespace ladle
