#pragma once

#include <string>

namespace ladle {

/// What the consent layer tells the maker's server about the device: the 3-letter system code ("AND", "IOS", "WIN",
/// "MAC", "LNX") and the application's id.
struct PlatformPrivacy {
  PlatformPrivacy();

  std::string platformOS;
  std::string applicationID = "none";
  bool reached = false;
  bool mobile = false;
};

}  // namespace ladle
