#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

enum class Adverts { None, StandIn };

/// What differs from one build or installation to the next. The README lists the keys of the settings file.
struct Settings {
  std::string makerUrl;  ///< base of the consent endpoint and the privacy page; ends in "/", or is empty
  std::string promoUrl;  ///< base of the cross-promotion server; ends in "/", or is empty
  std::filesystem::path caFile;
  Adverts adverts = Adverts::None;
  std::string interstitialUnit = "little-ladle/interstitial";
  std::string rewardedUnit = "little-ladle/rewarded";
  std::vector<std::string> testDevices;
  std::string gameKey = "5c1e7a90b3d24f68a1c09e47d2b6f835";  ///< this game's public name at the cross-promotion server
  std::string appGroupKey = "00000000";                      ///< what the app-group service is set up with

  bool namesServer() const { return !makerUrl.empty() || !promoUrl.empty(); }
};

/// Says which key is wrong and what it should be.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Settings parseSettings(std::string_view json);
/// A relative `ca_file` is taken from the folder of `file`.
Settings loadSettings(const std::filesystem::path& file);

}  // namespace ladle
