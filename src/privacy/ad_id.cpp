/*
 * Obtains the advertising identifier and announces the end of each request as IDFA_RECEIVED.
 * `loadIDFA` looks at the authorisation: it asks for the identifier at once, gives up through
 * `noId`, or puts the question to the player first and then does one of the two. The object and
 * its dispatcher live in a runtime service, and `init` must run before `instance`.
 */
#include "privacy/ad_id.h"

#include "display/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/native_services.h"
#include "platform/settings.h"
#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"
#include "privacy/words.h"

namespace ladle {
namespace {

// The dispatcher stands beside the object, not in it, so listeners can be added before `init`.
struct MadeIds {
  std::unique_ptr<AdId> id;
  EventDispatcher events;
};

AdvertisingIdService* idService() { return platform().native().advertisingId.get(); }

void logLine(std::string_view line) { platform().log().note(words("[AdId] ", line)); }

// False for a value that is missing or is not a number, as well as for zero.
bool setAndNotZero(std::string_view name) {
  const auto number = numberOf(PrivacyPolicy::INS().getGlobalValue(name));
  return number && *number != 0;
}

}  // namespace

AdId& AdId::init() {
  auto& slot = runtime().service<MadeIds>().id;
  if (!slot) slot = std::make_unique<AdId>(Token{});
  return *slot;
}

AdId& AdId::instance() {
  auto& slot = runtime().service<MadeIds>().id;
  if (!slot) throw std::logic_error("Call init method first");
  return *slot;
}

EventDispatcher& AdId::events() { return runtime().service<MadeIds>().events; }

bool AdId::isSupported() { return idService() != nullptr; }

// Drops an identifier from an earlier request, so listeners do not find a stale one. The fields
// are set before the event because listeners may read them during it.
void AdId::noId() {
  id_.reset();
  trackingEnabled_ = true;
  events().dispatchEvent(IDFA_RECEIVED);
}

void AdId::askForId() {
  idService()->requestId(answers_.guard([this](const AdvertisingIdService::Answer& answer) {
    id_ = answer.id;
    trackingEnabled_ = answer.trackingLimited;
    logLine(words("identifier ", id_.value_or("none"), ", tracking limited ", trackingEnabled_));
    events().dispatchEvent(IDFA_RECEIVED);
  }));
}

// The question needs iOS and one of the two skip values. A player under age also needs
// `int_ask_idfa`: with `int_skip_fundingchoice` at 1, `isCoppa` true and `int_ask_idfa` at 0 the
// result is false.
bool AdId::mayAsk() const {
  const BootUp& boot = BootUp::instance();
  const bool skipsForm = setAndNotZero("int_skip_fundingchoice") || setAndNotZero("int_skip_fundingchoice_idfa_form");
  const bool underAge = boot.isCoppaEU() || boot.isCoppa() || boot.isCoppaWR();
  return boot.os() == "IOS" && skipsForm && (!underAge || setAndNotZero("int_ask_idfa"));
}

void AdId::loadIDFA() {
  AdvertisingIdService* service = idService();
  logLine(words("supported ", service != nullptr));
  if (!service) return noId();
  logLine(words("service ", service->version()));
  switch (service->authorisation()) {
    case TrackingAuthorisation::Authorised:
    // Restricted still asks the service; its answer says whether an identifier exists and whether
    // tracking is limited.
    case TrackingAuthorisation::Restricted: return askForId();
    case TrackingAuthorisation::Denied: logLine("tracking denied"); return noId();
    case TrackingAuthorisation::NotDetermined:
      if (!mayAsk()) return noId();
      service->requestAuthorisation(answers_.guard([this](TrackingAuthorisation answer) {
        logLine(words("the player answered ", static_cast<int>(answer)));
        if (answer == TrackingAuthorisation::Authorised || answer == TrackingAuthorisation::Restricted) {
          return askForId();
        }
        noId();
      }));
      return;
  }
}

}  // namespace ladle
