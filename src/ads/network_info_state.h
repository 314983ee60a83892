#pragma once

#include <functional>

#include "display/hooks.h"

namespace ladle {

class AdMobAsV3;

/// Notices the network coming back, and then has the adverts and the cross-promotion load afresh. While the
/// application is in the background that waits for its return; a lost network is only noted.
class NetworkInfoState {
 public:
  /// `againOnline` is the cross-promotion's own reaction, run after the adverts' reload.
  NetworkInfoState(AdMobAsV3& admob, std::function<void()> againOnline);

 private:
  void changed();
  void reload();

  AdMobAsV3& admob_;
  std::function<void()> againOnline_;
  bool previousNetworkState_ = false;
  bool inited_ = false;
  Hooks watching_;
  Hooks waitingForActivation_;
};

}  // namespace ladle
