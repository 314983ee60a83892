#pragma once

#include <string>

#include "display/node.h"
#include "platform/network.h"

namespace ladle {

/// The three-thumbnail banner's background: the server's picture over an unseen rectangle of the nominal size, so
/// that the background has its size before the picture comes.
class BannerBackground : public Node {
 public:
  static constexpr double kLong = 780;
  static constexpr double kShort = 300;

  /// "horizontal" takes the answer's `image_h`, any other shape its `image_v`.
  BannerBackground(const std::string& shape, const std::string& pictureId);

 private:
  bool horizontal_;
  Request load_;
};

}  // namespace ladle
