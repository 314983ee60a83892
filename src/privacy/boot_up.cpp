/*
 * Runs the start-up consent chain as a series of steps, each reached by a tick, a callback or an
 * event. The first tick configures the privacy kit; closing its forms, or an answer already
 * present in int_agree, leads to the optional consent form, then to the advertising-identifier
 * request and finally to startApp. The steps share their state mostly as named values in
 * PrivacyPolicy, which the getters read afresh on each call. Closing the forms again repeats the
 * chain, but the part of startApp that brings up the game runs once.
 */
#include "privacy/boot_up.h"

#include <array>

#include "display/clip.h"
#include "display/runtime.h"
#include "platform/log.h"
#include "platform/native_services.h"
#include "privacy/ad_id.h"
#include "privacy/advert_consent.h"
#include "privacy/app_group.h"
#include "privacy/btn_config.h"
#include "privacy/privacy_policy.h"
#include "privacy/rights_summary.h"
#include "privacy/words.h"

namespace ladle {
namespace {

// How the start-up sequence sets the privacy kit up.
constexpr double kPopupSize = 1.19;
constexpr double kConfigSize = 0.75;
constexpr int kConfigBorder = -12;
constexpr int kCountingLook = 1;

constexpr std::array<std::string_view, 9> kTcfKeys{"IABTCF_gdprApplies",          "IABTCF_TCString",
                                                   "IABTCF_VendorConsents",       "IABTCF_VendorLegitimateInterests",
                                                   "IABTCF_PurposeConsents",      "IABTCF_PurposeLegitimateInterests",
                                                   "IABTCF_PublisherConsent",     "IABTCF_PublisherLegitimateInterests",
                                                   "IABTCF_SpecialFeaturesOptIns"};

constexpr std::array<std::string_view, 11> kLoggedValues{
    "int_iba",         "str_country",        "int_agree",          "int_coppa",
    "int_coppa_eu",    "int_coppa_wr",       "int_parental_check", "int_callback",
    "int_btn_consent", "str_content_rating", "int_fundingchoice"};

ConsentValue value(std::string_view name) { return PrivacyPolicy::INS().getGlobalValue(name); }

// An unset value has no number, so it gives false just like 0 or the text "0".
bool setAndNotZero(std::string_view name) {
  const auto number = numberOf(value(name));
  return number && *number != 0;
}

bool unsetOrZero(std::string_view name) { return !setAndNotZero(name); }

}  // namespace

// While the stored reference is set, later calls return the same object and ignore their argument.
BootUp& BootUp::init(Document& document) {
  auto& made = runtime().service<Ref<BootUp>>();
  if (!made) made = document.clip().make<BootUp>(Token{}, document);
  return *made;
}

// Never creates the sequence: a call before init throws std::logic_error.
BootUp& BootUp::instance() {
  const auto& made = runtime().service<Ref<BootUp>>();
  if (!made) throw std::logic_error("Call init method first");
  return *made;
}

// Registers only the tick handler; the kit is not touched until initRoot runs.
BootUp::BootUp(Token, Document& document) : document_(document) {
  setName("bootUp");
  starting_.onTick([this] { initRoot(); });
}

bool BootUp::isCoppa() const { return setAndNotZero("int_coppa"); }
bool BootUp::isCoppaEU() const { return setAndNotZero("int_coppa_eu"); }
bool BootUp::isCoppaWR() const { return setAndNotZero("int_coppa_wr"); }
bool BootUp::isFundingChoice() const { return setAndNotZero("int_fundingchoice"); }
bool BootUp::isSkipFundingChoice() const { return setAndNotZero("int_skip_fundingchoice"); }

std::string BootUp::getContentRating() const {
  const ConsentValue rating = value("str_content_rating");
  // textOf would turn an unset rating into the word "null", so unset is caught first.
  return isUnset(rating) ? "" : textOf(rating);
}

std::optional<std::string> BootUp::approximativeRegion() const {
  const ConsentValue region = value("str_country");
  if (isUnset(region)) return std::nullopt;
  return textOf(region);
}

// Unset and 0 look the same here. Where the difference matters, as in initRoot, test the raw value
// with isUnset.
int BootUp::agree() const { return wholeNumberOf(value("int_agree"), 0); }

std::string BootUp::os() const {
  const ConsentValue code = value("str_os");
  return isUnset(code) ? "" : textOf(code);
}

void BootUp::log_trace(std::string_view message) const { platform().log().note(words("[BootUp] ", message)); }

void BootUp::addConfigBtn(Node& holder) { holder.add(createSymbol("privacy/BtnConfigMc")); }

void BootUp::initRoot() {
  // Drops the tick handler, so that this step runs a single time.
  starting_.clear();
  AppGroup::init();
  PrivacyPolicy& kit = PrivacyPolicy::INS();
  // The callbacks and sizes are assigned before the kit's init, so they are in place for whatever
  // init does.
  kit.severStringLoaded = [this] { hndSeverStringLoaded(); };
  kit.allFormsClosedFun = [this] { hndFormsClosed(); };
  kit.btnConfigMagnetCorner = true;
  kit.popupSize = kPopupSize;
  kit.btnConfigSize = kConfigSize;
  kit.btnConfigBorder = kConfigBorder;
  kit.init(document_.clip(), STAGE_WIDTH, STAGE_HEIGHT);
  kit.show_EUbar = false;
  kit.setGlobalValue("str_os", kit.platformPrivacy().platformOS);
  // An answer that is already there after init moves the chain on without waiting for the forms to
  // close.
  if (!isUnset(value("int_agree"))) hndFormsClosed();
}

void BootUp::hndSeverStringLoaded() {
  Clip* bar = document_.bar_content();
  if (!bar) return;
  // The backdrop takes a picture of the loading screen as it goes, so it must be shown before the
  // bar is hidden.
  backdrop_.show(*bar);
  bar->setVisible(false);
}

void BootUp::logTcfKeys() const {
  const ApplicationDefaults* defaults = platform().native().applicationDefaults.get();
  if (!defaults) return;
  for (const std::string_view key : kTcfKeys) log_trace(words(key, " = ", defaults->text(key)));
}

void BootUp::logValues() const {
  for (const std::string_view name : kLoggedValues) log_trace(words(name, " = ", textOf(value(name))));
}

void BootUp::hndFormsClosed() {
  logTcfKeys();
  // The listener is in place before loadConsent starts, so an early completion is not missed.
  consentForm_.on(AdvertConsent::events(), AdvertConsent::COMPLETED, [this] { requestIDFA(); });
  AdvertConsent& rights = AdvertConsent::init();
  // Compared as text: only "1" selects the ad network's form, while unset reads as "null" and
  // falls through to the popup path.
  if (textOf(value("int_fundingchoice")) == "1") {
    document_.setPreloaderActive(true);
    if (setAndNotZero("int_skip_fundingchoice")) {
      log_trace("the consent form is skipped");
      return requestIDFA();
    }
    log_trace("consent through the ad network's form");
    return rights.loadConsent(AdvertConsent::kStatusRequired);
  }
  log_trace("consent through the script's own popups");
  requestIDFA();
}

void BootUp::requestIDFA() {
  // Stops listening for the form, so a later COMPLETED cannot request the identifier again. The
  // path that skips the form comes through here too.
  consentForm_.clear();
  // Listens before loading, because the identifier might be reported during the call itself.
  identifier_.on(AdId::events(), AdId::IDFA_RECEIVED, [this] { startApp(); });
  AdId::init().loadIDFA();
}

void BootUp::startApp() {
  identifier_.clear();
  const AdId& identifier = AdId::instance();
  advertiserId_ = identifier.id();
  AdvertConsent& rights = AdvertConsent::instance();
  const std::string code = os();
  std::optional<std::string> tracking;
  // Any one of the three flags leaves the tracking id empty, and the empty id is still handed on
  // below. Otherwise "IOS" takes the device's unique id, "AND" the advertising id, and other codes
  // get none.
  if (!isCoppaEU() && !isCoppa() && !isCoppaWR()) {
    const DeviceIdService* device = platform().native().deviceId.get();
    if (code == "IOS" && device) tracking = device->uniqueId();
    if (code == "AND") tracking = advertiserId_;
  }
  rights.setTrackingId(tracking);
  log_trace(
      words("os ", code, " tracking limited ", identifier.trackingEnabled(), " int_iba ", textOf(value("int_iba"))));
  // A true trackingEnabled() is logged as "tracking limited" and sets int_iba to 0, so here it
  // counts against personalised ads. This must come before int_iba is read below.
  if (identifier.trackingEnabled()) PrivacyPolicy::INS().setGlobalValue("int_iba", ConsentValue(0.0));
  const ConsentValue iba = value("int_iba");
  // Unset counts as yes; otherwise only "1" does, so the 0 written above gives false.
  IBA_ = isUnset(iba) || textOf(iba) == "1";
  log_trace(words("int_iba ", textOf(iba), " isIBA ", IBA_));
  // Without the network's form, both publisher strings are derived from int_iba. As
  // ConsentRights::flagsOf reads them, "1111111111" says yes to all ten purposes and "0" says no
  // to all of them.
  if (unsetOrZero("int_fundingchoice") && rights.ageToConsent() && rights.gdprSupported()) {
    const bool allowed = setAndNotZero("int_iba");
    rights.setPublisherConsent(allowed ? "1" : "0");
    rights.setPublisherLegitimateInterest(allowed ? "1111111111" : "0");
    log_trace(words("the publisher strings are forced to ", allowed ? "1 and 1111111111" : "0 and 0"));
    promotionRightsChanged();
    if (promotionStarted()) logRightsSummary("THE CONSENT IS SETTLED");
  }
  // A repeated run has refreshed the rights above and ends here, so the game is not started twice.
  if (startAppStarted_) {
    log_trace("the consent was settled again");
    return logValues();
  }
  startAppStarted_ = true;
  // The loading screen returns beneath the backdrop before the backdrop begins to fade, so no
  // empty screen shows between them.
  if (Clip* bar = document_.bar_content()) {
    bar->setVisible(true);
    bar->gotoAndStop(kCountingLook);
  }
  backdrop_.leave();
  PrivacyPolicy::INS().makeCallbackToServer();
  // The scan needs its callback filled in and both lists set; without either list it is left out.
  if (code != "IOS" && promotion.scanInstalledGames) {
    const ConsentValue ids = value("str_app_ids");
    const ConsentValue keys = value("str_keys");
    if (!isUnset(ids) && !isUnset(keys)) promotion.scanInstalledGames(textOf(ids), textOf(keys));
  }
  document_.startNetworkWatcher();
  // Dispatched before isInit_ is set: a listener that runs during the dispatch still sees isInit()
  // as false.
  dispatchEvent(CONSENT_ACQUIRE);
  isInit_ = true;
  logValues();
  logTcfKeys();
  document_.setPreloaderActive(false);
}

}  // namespace ladle
