#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "display/compositor/display_list.h"

namespace ladle {

/// Finds what must be painted anew by comparing each frame's display list with the last one's.
class Damage {
 public:
  /// A few rectangles inside `screen` that hold every changed pixel.
  std::vector<Rect> since(const DisplayList& list, const Rect& screen);
  /// Adds a rectangle to a few, joining it with those it mostly overlaps, so that no pixel is painted twice for long.
  static void join(std::vector<Rect>& areas, Rect box);

 private:
  struct Mark {
    Rect box;
    std::size_t order;
  };
  using Marks = std::unordered_map<std::uint64_t, Mark>;

  void compare(const std::vector<DisplayList::Item>& items, std::uint64_t maskLook, const Rect& within);
  void add(Rect box) { join(areas_, box); }

  Marks last_;
  Marks current_;
  std::size_t reachedOrder_ = 0;
  std::vector<Rect> areas_;
};

}  // namespace ladle
