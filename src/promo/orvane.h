#pragma once

#include <string_view>

#include "display/runtime.h"

namespace ladle {

/// The front of the cross-promotion. Without a server it holds no campaigns, and so shows nothing.
struct Orvane {
  static constexpr std::string_view MORE_APPS_CLICKED = "moreAppsClicked";
  static constexpr std::string_view MORE_APPS_DISMISSED = "moreAppsDismissed";
  static constexpr std::string_view BANNER_CLICKED = "bannerClicked";
  static constexpr std::string_view INTERSTITIAL_CLICKED = "interstitialClicked";
  static constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitialDismissed";
  static constexpr std::string_view INTERSTITIAL_DISPLAYED = "interstitialDisplayed";

  static EventDispatcher& DISPACHER() {
    struct Dispatcher : EventDispatcher {};
    return runtime().service<Dispatcher>();
  }

  static void init(Node& /*container*/, std::string_view /*key*/) {}
  static void initByEvent() {}
  static void showMoreGamesApp(Node& /*container*/) {}
  static void showInterstitialAds(Node& /*container*/, Millis /*delay*/ = 100) {}
  /// A banner in `box` of the container, with its thumbnails in `strip`.
  static void show(std::string_view /*type*/, Rect /*box*/, Node& /*container*/, Rect /*strip*/, double /*thumbSize*/) {
  }
};

}  // namespace ladle
