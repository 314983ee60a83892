#pragma once

#include <string>

#include "display/geometry.h"

namespace ladle {

/// Where a banner stands: its rectangle in the container, the thumbnail area inside it, and the thumbnail size
/// (0: worked out from the area). A `type` other than "vertical" is laid out as "horizontal" by the carousel.
struct BannerParams {
  std::string type = "horizontal";
  Rect box;
  Rect area;
  double thumbSize = 0;
};

}  // namespace ladle
