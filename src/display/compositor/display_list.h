#pragma once

#include <cstdint>
#include <vector>

#include "display/leaf.h"

namespace ladle {

/// The visible part of the display tree for one frame, flattened, with everything inherited worked out.
class DisplayList {
 public:
  /// A leaf, or a group that is masked or filtered as one.
  struct Item {
    const Leaf* leaf = nullptr;
    Matrix matrix;  ///< to pixels
    double alpha = 1;
    ColourTransform colour;
    Rect box;  ///< the whole pixels it can touch
    std::uint64_t look = 0;
    std::vector<Item> content;
    std::vector<Item> mask;
    const std::vector<Filter>* filters = nullptr;
  };

  /// `view` maps the coordinates in which the nodes stand to pixels.
  explicit DisplayList(const Matrix& view) : view_(view) {}

  void add(const Node& node);
  /// Adds a node in its own coordinates, without its pose.
  void addContent(const Node& node);

  const std::vector<Item>& items() const { return items_; }
  Point pixelsPerUnit() const { return {view_.a, view_.d}; }

 private:
  struct Inherited {
    Matrix matrix;
    double alpha = 1;
    ColourTransform colour;
    bool asMask = false;
  };

  void gather(const Node& node, const Inherited& parent, std::vector<Item>& into) const;
  void gatherContent(const Node& node, const Inherited& own, std::vector<Item>& into) const;

  Matrix view_;
  std::vector<Item> items_;
};

}  // namespace ladle
