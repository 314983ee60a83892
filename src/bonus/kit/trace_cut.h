#pragma once

#include <string>

#include "display/clip.h"

namespace ladle {

class Lines;

/// A dotted path on a step clip: it holds the clip until the finger, in one stroke, has passed over its points
/// `point_0`, `point_1`, ... in order, then counts one unit and lets the clip go on. Only where the finger is at
/// each frame counts.
class Cut : public Clip {
 public:
  Cut(const Seed& seed, std::string game);

  void begin();
  void remove();

 private:
  void follow();
  void complete();

  std::string game_;
  unsigned step_ = 0;
  unsigned pointNum_ = 0;
  Ref<Lines> line_;
  Hooks stroke_{watch()};
};

}  // namespace ladle
