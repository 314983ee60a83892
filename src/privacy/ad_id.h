#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "display/event_dispatcher.h"
#include "display/hooks.h"

namespace ladle {

/// Asks the device for its advertising identifier, and for the player's permission first where the consent values
/// allow it. Every request ends in one "IDFA_RECEIVED", with or without an identifier.
class AdId {
  struct Token {};

 public:
  static constexpr std::string_view IDFA_RECEIVED = "IDFA_RECEIVED";

  static AdId& init();
  static AdId& instance();
  static EventDispatcher& events();
  static bool isSupported();

  explicit AdId(Token) {}

  /// The answer may come before this returns.
  void loadIDFA();
  const std::optional<std::string>& id() const { return id_; }
  /// True when tracking is limited, as it is whenever no identifier came.
  bool trackingEnabled() const { return trackingEnabled_; }

 private:
  void askForId();
  void noId();
  bool mayAsk() const;

  std::optional<std::string> id_;
  bool trackingEnabled_ = false;
  Hooks answers_;
};

}  // namespace ladle
