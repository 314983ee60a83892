#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/native/ad_network.h"
#include "platform/native/device_services.h"

namespace ladle {

/// Device services that answer at once, each as it has been set: for tests, and for trying the consent layer on a
/// machine that has none of them.

class SettableApplicationDefaults final : public ApplicationDefaults {
 public:
  std::string text(std::string_view key) const override {
    const auto found = values.find(std::string(key));
    return found == values.end() ? std::string() : found->second;
  }

  std::map<std::string, std::string> values;
};

class SettableDeviceId final : public DeviceIdService {
 public:
  std::string uniqueId() const override { return id; }

  std::string id = "device-1";
};

class SettableAdvertisingId final : public AdvertisingIdService {
 public:
  std::string version() const override { return "1"; }
  TrackingAuthorisation authorisation() const override { return status; }
  void requestAuthorisation(std::function<void(TrackingAuthorisation)> done) override {
    ++asked;
    status = playersAnswer;
    done(playersAnswer);
  }
  void requestId(std::function<void(const Answer&)> done) override { done(answer); }

  TrackingAuthorisation status = TrackingAuthorisation::Authorised;
  TrackingAuthorisation playersAnswer = TrackingAuthorisation::Denied;
  Answer answer{.id = "advertising-1", .trackingLimited = false};
  int asked = 0;  ///< how often the player was asked
};

class SettableAppGroup final : public AppGroupStore {
 public:
  void setUp(std::string_view, std::string_view group, std::function<void()> done) override {
    setUpFor = group;
    if (ready) done();
  }
  std::optional<std::string> get(std::string_view key) const override {
    const auto found = values.find(std::string(key));
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  bool set(std::string_view key, std::string_view value) override {
    values[std::string(key)] = value;
    return true;
  }
  bool remove(std::string_view key) override { return values.erase(std::string(key)) > 0; }
  bool removeAll() override {
    values.clear();
    return true;
  }

  bool ready = true;  ///< the service reports itself initialised
  std::string setUpFor;
  std::map<std::string, std::string> values;
};

/// The ad network's consent form, with each step's outcome set beforehand. Showing it and closing it leaves the
/// given TCF strings in the application defaults, as the real form does.
class SettableConsentForm final : public ConsentForm {
 public:
  void requestUpdate(bool underAge, Done done) override {
    underAgeTag = underAge;
    ++updates;
    done(updateError);
  }
  ConsentStatus status() const override { return current; }
  bool isAvailable() const override { return available; }
  void load(Done done) override { done(loadError); }
  void show(std::function<void()> dismissed) override {
    ++shown;
    if (defaults) {
      for (const auto& [key, value] : leaves) defaults->values[key] = value;
    }
    dismissed();
  }

  std::optional<Error> updateError;
  std::optional<Error> loadError;
  bool available = true;
  ConsentStatus current = ConsentStatus::Required;
  SettableApplicationDefaults* defaults = nullptr;
  std::map<std::string, std::string> leaves;
  bool underAgeTag = false;
  int updates = 0;
  int shown = 0;
};

}  // namespace ladle
