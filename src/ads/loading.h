#pragma once

#include "display/clip.h"

namespace ladle {

/// The full-stage overlay that covers the game for three seconds before an interstitial, and under it while it is up.
class Loading : public Clip {
 public:
  static constexpr const char* kSymbol = "ads/Loading";

  explicit Loading(const Seed& seed);

  /// From 0 to 1.
  void showProgress(double fraction);
  /// Leaves the backdrop alone, for while the advert is up.
  void showBackgroundOnly();
};

}  // namespace ladle
