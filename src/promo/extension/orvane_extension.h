#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "display/event_dispatcher.h"
#include "display/hooks.h"

namespace ladle {

class DevicePlugin;

/// The maker's own device component: a unique id for the device, and news of removed applications. One instance,
/// made through `service`; where the device has no such component, making it fails and the SDK goes on without it.
class OrvaneExtension : public EventDispatcher {
  struct Token {};

 public:
  static constexpr std::string_view EXT_CONTEXT_ID = "com.orvane.Plugin";
  static constexpr std::string_view VERSION = "1.1.129";
  static constexpr std::string_view VERSION_DEFAULT = "0";
  static constexpr std::string_view IMPLEMENTATION_DEFAULT = "unknown";
  static constexpr std::string_view VENDOR = "vendor";
  static constexpr std::string_view ERROR_CREATION = "The native extension context could not be created";

  /// The instance, made on first use. Throws `std::runtime_error` with `ERROR_CREATION` when the context cannot be
  /// opened; every later call then tries again.
  static OrvaneExtension& service();
  /// Makes the instance; the key is not used.
  static void init(std::string_view key = {});
  static bool isSupported();

  OrvaneExtension(Token, std::shared_ptr<DevicePlugin> plugin);
  ~OrvaneExtension() override;

  std::string version() const { return std::string(VERSION); }
  std::string nativeVersion() const;
  std::string implementation() const;
  /// Throws `std::runtime_error` when the device gives none.
  std::string uniqueId(std::string_view type = VENDOR) const;
  /// Asks the native side to report removals, once somebody listens for them.
  void listenForRemovals();
  /// Stops listening, closes the context and forgets the instance.
  static void dispose();

 private:
  void onStatus(const std::string& code, const std::string& level);

  std::shared_ptr<DevicePlugin> plugin_;
  Hooks hooks_;
};

}  // namespace ladle
