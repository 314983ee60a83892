#pragma once

#include <utility>

#include "display/hooks.h"

namespace ladle {

class GameMain;

/// Follows the cross-promotion's screens, so that the game is silent while the player is away looking at another.
class PromoVisits {
 public:
  explicit PromoVisits(GameMain& game);

  /// Whether the application is leaving from a promotion, which needs no resume panel. Asking clears it.
  bool takeOrvaneInterstitial() { return std::exchange(orvaneInterstitial_, false); }

 private:
  void displayed();
  void clicked();
  void dismissed();
  void orvaneOnActivate();

  GameMain& game_;
  bool orvaneInterstitial_ = false;
  bool orvaneOutClick_ = false;  ///< the sound is off because the player followed a link
  Hooks hooks_;
};

}  // namespace ladle
