#pragma once

#include "display/clip.h"

namespace ladle::icecream {

/// The full cup as it is carried off: a picture of it, made from the cup as it filled, that is lifted to its place
/// among the cups already served at the back of the counter while the cup itself makes way for the next one.
/// Scoops that were still falling when it filled land in it as it goes, rather than dropping through the air where it
/// stood.
class CarriedCup {
 public:
  /// `picture` shows nothing on its frame 1 and the n-th cup full on its frame n + 1; it stays hidden until a cup is
  /// carried.
  explicit CarriedCup(Clip& picture);

  /// Takes the place, the frame and the mouth of the cup that has just filled, and sets off for `place`, a node in
  /// the picture's parent that stands where and as large as the cup is to stand once served.
  void carry(const Clip& cup, const Node& place);
  /// Moves it on; true on the update that it reaches its place and is hidden, for the served cup to show there.
  bool upd();
  /// Whether a falling scoop has gone into the carried cup's mouth.
  bool takes(const Node& scoop) const;
  bool carrying() const { return time_ < kFrames; }

 private:
  static constexpr int kFrames = 30;

  Ref<Clip> picture_;
  Point from_;
  Point to_;
  double size_ = 1;    ///< the cup's scale where it filled
  double toSize_ = 1;  ///< and where it is served
  Rect mouth_;         ///< on the stage, from the cup's origin
  int time_ = kFrames;
};

}  // namespace ladle::icecream
