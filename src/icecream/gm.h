#pragma once

#include <initializer_list>
#include <vector>

#include "display/clip.h"

namespace ladle::icecream {

/// Arithmetic and display helpers that the levels share. Distances and directions work on whole units, as the
/// levels' thresholds were tuned for.
struct GM {
  /// One of the values, at random.
  static double choose(std::initializer_list<double> values);
  /// The city-block distance.
  static int pdis2(int x1, int y1, int x2, int y2);
  /// The straight distance, cut to a whole number; each coordinate is cut first.
  static int pdis(double x1, double y1, double x2, double y2);
  /// The direction from the first point to the second, in degrees from 0 to below 360: 0 is right, 90 up, 180 left
  /// and 270 down on the screen.
  static int pdir(double x1, double y1, double x2, double y2);
  /// Twenty swaps of two places drawn at random.
  template <class T>
  static void shuffle(std::vector<T>& list) {
    if (list.empty()) return;
    for (int i = 0; i < kShuffleSwaps; ++i) std::swap(list[randomIndex(list.size())], list[randomIndex(list.size())]);
  }
  /// Whether the pointer is on the node's shape, or with `shape` false inside its box; false for a node that is not on
  /// the stage.
  static bool hitM(const Node* node, bool shape = true);
  /// One step of a fade; true once the node is wholly shown or hidden. A `scale` other than 0 grows it as it goes.
  static bool fadeIn(Node& node, double step, double scale = 0);
  static bool fadeOut(Node& node, double step, double scale = 0);
  /// Tints a clip with a bright colour at random.
  static void setRandomColor(Node& node);
  /// A colour channel of 0 to 255 as a multiplier, to two places.
  static double colorHex(double x);

 private:
  static constexpr int kShuffleSwaps = 20;
  static std::size_t randomIndex(std::size_t count);
};

}  // namespace ladle::icecream
