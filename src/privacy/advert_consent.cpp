/*
 * Keeps the player's consent and runs the ad network's form. Creation fixes region and age and
 * reads the stored TCF strings; `loadConsent` then goes through update, availability, load and, if
 * the status calls for it, show, each step starting in the callback of the one before. Every way
 * out of that chain passes through `complete`, which announces COMPLETED.
 */
#include "privacy/advert_consent.h"

#include "display/runtime.h"
#include "platform/log.h"
#include "platform/native_services.h"
#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"
#include "privacy/words.h"

namespace ladle {
namespace {

struct Made {
  std::unique_ptr<AdvertConsent> consent;
  EventDispatcher events;
};

Made& made() { return runtime().service<Made>(); }

void logLine(std::string_view message) {
  platform().log().note(words(std::string(78, '='), " [AdvertConsent] ", message));
}

AdNetwork* network() { return platform().native().adNetwork.get(); }

}  // namespace

AdvertConsent& AdvertConsent::init() {
  auto& slot = made().consent;
  if (!slot) {
    slot = std::make_unique<AdvertConsent>(Token{});
    // Without a network the event goes out inside `init`, so a listener must be added to `events`
    // beforehand to hear it. The slot is filled by then, and `instance` works in the listener.
    if (!isSupported()) slot->complete(false);
  }
  return *slot;
}

AdvertConsent& AdvertConsent::instance() {
  if (AdvertConsent* consent = find()) return *consent;
  throw std::logic_error("Call init method first");
}

AdvertConsent* AdvertConsent::find() { return made().consent.get(); }

EventDispatcher& AdvertConsent::events() { return made().events; }

bool AdvertConsent::isSupported() { return network() != nullptr; }

AdvertConsent::AdvertConsent(Token) {
  const BootUp& boot = BootUp::instance();
  rights_.adult = !boot.isCoppaWR() && !boot.isCoppa() && !boot.isCoppaEU();
  rights_.gdpr = boot.approximativeRegion() == "EU";
  // Either condition is enough to clear it: an adult in the EU and a child outside it both get
  // false.
  allEnabled_ = !rights_.gdpr && rights_.adult;
  logLine(words("region at creation: ", boot.approximativeRegion().value_or("none")));
  loadTFCSettings();
}

void AdvertConsent::loadTFCSettings() {
  const ApplicationDefaults* defaults = platform().native().applicationDefaults.get();
  // Without defaults the flags keep their present values.
  if (!defaults) return;
  setPublisherConsent(defaults->text("IABTCF_PublisherConsent"));
  setPublisherLegitimateInterest(defaults->text("IABTCF_PublisherLegitimateInterests"));
  setAdvertSpecialFeatures(defaults->text("IABTCF_SpecialFeaturesOptIns"));
}

int AdvertConsent::consentStatus() const {
  AdNetwork* ads = network();
  return ads ? static_cast<int>(ads->consentForm().status()) : -1;
}

void AdvertConsent::loadConsent(int showContentStatus) {
  showStatus_ = showContentStatus;
  AdNetwork* ads = network();
  if (!ads) return complete(true);
  ConsentForm& form = ads->consentForm();
  // Age is passed on only for the EU; a child elsewhere is reported as false here.
  const bool underAge = rights_.gdpr && !rights_.adult;
  form.requestUpdate(underAge, flow_.guard([this, &form](const std::optional<ConsentForm::Error>& error) {
    if (error) {
      logLine(words("ERROR: [", error->id, "] ", error->message));
      return complete(false);
    }
    if (!form.isAvailable()) {
      logLine("no consent form is available");
      return complete(true);
    }
    form.load(flow_.guard([this, &form](const std::optional<ConsentForm::Error>& failed) {
      formLoaded_ = !failed;
      if (failed) return complete(false);
      const int status = static_cast<int>(form.status());
      logLine(words("consent status: ", status));
      // The status is read again after loading. With the default of 2, a player whose consent was
      // obtained (3) finishes here without seeing the form.
      if (status != showStatus_) return complete(true);
      form.show(flow_.guard([this] {
        // Set on dismissal, whatever was chosen, since the callback carries no answer. It comes
        // before `complete` so that listeners already find it.
        PrivacyPolicy::INS().setGlobalValue("int_agree", ConsentValue(1.0));
        complete(true);
      }));
    }));
  }));
}

void AdvertConsent::showConsentForm() {
  AdNetwork* ads = network();
  if (!ads || !formLoaded_) return;
  ads->consentForm().show(flow_.guard([] {}));
}

void AdvertConsent::complete(bool readAgain) {
  // The strings are read before the event, so listeners see the new consent; after an error the
  // earlier flags stay.
  if (readAgain) loadTFCSettings();
  events().dispatchEvent(COMPLETED);
}

}  // namespace ladle
