#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ladle {

/// The system's own preferences for this application.
class ApplicationDefaults {
 public:
  virtual ~ApplicationDefaults() = default;

  /// Empty when the key is absent.
  virtual std::string text(std::string_view key) const = 0;
};

class DeviceIdService {
 public:
  virtual ~DeviceIdService() = default;

  virtual std::string uniqueId() const = 0;
};

enum class TrackingAuthorisation { NotDetermined, Restricted, Denied, Authorised };

class AdvertisingIdService {
 public:
  struct Answer {
    std::optional<std::string> id;
    bool trackingLimited = true;
  };

  virtual ~AdvertisingIdService() = default;

  virtual std::string version() const = 0;
  virtual TrackingAuthorisation authorisation() const = 0;
  /// Asks the player.
  virtual void requestAuthorisation(std::function<void(TrackingAuthorisation)> done) = 0;
  virtual void requestId(std::function<void(const Answer&)> done) = 0;
};

/// Values shared by the applications of one group.
class AppGroupStore {
 public:
  virtual ~AppGroupStore() = default;

  virtual void setUp(std::string_view setupKey, std::string_view group, std::function<void()> ready) = 0;
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  virtual bool set(std::string_view key, std::string_view value) = 0;
  virtual bool remove(std::string_view key) = 0;
  virtual bool removeAll() = 0;
};

/// The maker's own native component, spoken to by the names of its functions.
class DevicePlugin {
 public:
  using StatusListener = std::function<void(const std::string& code, const std::string& level)>;

  virtual ~DevicePlugin() = default;

  /// False when the context cannot be made.
  virtual bool open(std::string_view contextId, StatusListener listener) = 0;
  /// Nothing when the call fails. A yes or no is "true" or "false".
  virtual std::optional<std::string> call(std::string_view function, std::string_view argument = {}) = 0;
  virtual void close() = 0;
};

}  // namespace ladle
