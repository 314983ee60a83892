#include <gmock/gmock.h>

#include "consent_game.h"
#include "privacy/ad_id.h"
#include "privacy/advert_consent.h"
#include "privacy/app_group.h"
#include "privacy/boot_up.h"
#include "privacy/btn_config.h"
#include "privacy/privacy_policy.h"
#include "shell/game_main.h"

namespace ladle {
namespace {

using testing::Contains;
using testing::ElementsAre;

bool settled() { return BootUp::instance().isInit(); }
std::string value(std::string_view name) { return textOf(PrivacyPolicy::INS().getGlobalValue(name)); }

/// Starts with a server whose script sets values and goes straight to the game, on a device of the given kind. The
/// values that an earlier start of the same test kept are set back first.
struct StartUp : testing::Test, ConsentGame {
  void startWith(const std::string& commands, const std::string& system = "AND 14") {
    // The commands follow the resets, so a value set by the test wins over the default. int_iba is
    // not among the resets, so a test that depends on it sets it.
    const std::string script =
        "onStart:' int_agree=null; int_coppa=0; int_coppa_eu=0; int_fundingchoice=0; "
        "int_skip_fundingchoice=0; int_ask_idfa=0; str_country=null; " +
        commands + " goto=game;'";
    // The script is captured by value because the server goes on calling this after startWith has
    // returned. Only the request that carries application_id gets the script; the rest go to the
    // usual routes.
    respond = [this, script](const LoopbackServer::Call& call) -> LoopbackServer::Reply {
      if (call.fields.contains("application_id")) return {.body = script};
      return routes.answer(call);
    };
    // Starting builds a new machine, so the device and its services have to be set again after it,
    // each time, and before the test ticks.
    start();
    machine().device().description.runtimeVersion = system;
    NativeServices& native = machine().native();
    native.applicationDefaults = defaults;
    native.advertisingId = advertising;
    native.deviceId = device;
    if (withAdverts) native.adNetwork = adverts;
    form().defaults = defaults.get();
  }
  SettableConsentForm& form() { return adverts->form; }
  /// The log from the first line that holds the text on.
  std::vector<std::string> linesFrom(std::string_view text) {
    // Gives an empty list when no line holds the text, so a missing line shows up as a failed
    // match.
    const auto& lines = machine().log().lines;
    const auto first =
        std::ranges::find_if(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    return std::vector<std::string>(first, lines.end());
  }

  std::shared_ptr<SettableApplicationDefaults> defaults = std::make_shared<SettableApplicationDefaults>();
  std::shared_ptr<SettableAdvertisingId> advertising = std::make_shared<SettableAdvertisingId>();
  std::shared_ptr<SettableDeviceId> device = std::make_shared<SettableDeviceId>();
  std::shared_ptr<FormOnlyAdNetwork> adverts = std::make_shared<FormOnlyAdNetwork>();
  bool withAdverts = true;
};

TEST_F(StartUp, TheNetworksFormGivesTheRightsItsStringsAllow) {
  // Each character stands for one purpose, counted from the left. Consent covers only the first,
  // so the rights to create personalised ads and to measure must come from the legitimate
  // interests, which are set at positions 1, 3, 4 and 7.
  form().leaves = {{"IABTCF_PublisherConsent", "1"}, {"IABTCF_PublisherLegitimateInterests", "1011001"}};
  startWith("int_fundingchoice=1; str_country=str_EU; int_coppa=0; int_coppa_eu=0;");
  ASSERT_TRUE(tickUntil(settled, 20));
  EXPECT_EQ(form().shown, 1);
  EXPECT_FALSE(form().underAgeTag);
  EXPECT_EQ(value("int_agree"), "1");
  const AdvertConsent& rights = AdvertConsent::instance();
  EXPECT_TRUE(rights.storageSupported());
  EXPECT_TRUE(rights.createPersonalisedAdsSupported());
  EXPECT_TRUE(rights.measureAdPerformanceSupported());
  EXPECT_FALSE(gameMain().preloaderActive());
}

TEST_F(StartUp, TheLoadedFormCanBeShownAgainAndNothingShowsWithoutOne) {
  startWith("int_fundingchoice=1; str_country=str_EU; int_coppa=0; int_coppa_eu=0;");
  ASSERT_TRUE(tickUntil(settled, 20));
  ASSERT_EQ(form().shown, 1);
  AdvertConsent::instance().showConsentForm();
  EXPECT_EQ(form().shown, 2) << "the form loaded at start-up shows again";

  // Loading again with an error must also drop the form that was loaded before. If the old one
  // were kept, the count would go to 3.
  form().loadError = ConsentForm::Error{.id = 3, .message = "no form"};
  AdvertConsent::instance().loadConsent(AdvertConsent::kStatusObtained);
  AdvertConsent::instance().showConsentForm();
  EXPECT_EQ(form().shown, 2) << "a form that failed to load is not shown";
}

TEST_F(StartUp, TheFormIsTaggedForAMinorWhoGetsNoRights) {
  // Both strings grant everything, so it is the age alone that takes the rights away. Basic
  // adverts remain, and the tracking identifier is withheld.
  form().leaves = {{"IABTCF_PublisherConsent", "1111111111"}, {"IABTCF_PublisherLegitimateInterests", "1111111111"}};
  startWith("int_fundingchoice=1; str_country=str_EU; int_coppa_eu=1;");
  ASSERT_TRUE(tickUntil(settled, 20));
  EXPECT_TRUE(form().underAgeTag);
  EXPECT_FALSE(AdvertConsent::instance().storageSupported());
  EXPECT_TRUE(AdvertConsent::instance().basicAdsSupported());
  EXPECT_FALSE(AdvertConsent::instance().getTrackingId());
}

TEST_F(StartUp, ASkippedOrFailingFormStillLeadsToTheGame) {
  startWith("int_fundingchoice=1; int_skip_fundingchoice=1;");
  ASSERT_TRUE(tickUntil(settled, 20));
  // Skipping means that the form is not even asked for an update, not merely that it stays hidden.
  EXPECT_EQ(form().updates, 0);
  EXPECT_FALSE(gameMain().preloaderActive());

  // The form can fail at two stages, the update and the load. The update error is cleared before
  // the load error is set, as otherwise the second stage would not be reached.
  form().updateError = ConsentForm::Error{3, "offline"};
  startWith("int_fundingchoice=1;");
  ASSERT_TRUE(tickUntil(settled, 20));
  EXPECT_EQ(form().shown, 0);

  form().updateError.reset();
  form().loadError = ConsentForm::Error{4, "no form"};
  startWith("int_fundingchoice=1;");
  ASSERT_TRUE(tickUntil(settled, 20));
  EXPECT_EQ(form().shown, 0);
  // No answer was given, so the agreement stays unset and is not taken as a yes or a no.
  EXPECT_EQ(value("int_agree"), "null");
}

TEST_F(StartUp, TheTrackingIdFollowsTheSystemAndTheAge) {
  struct Case {
    const char* system;
    const char* values;
    bool limited;
    std::optional<std::string> tracking;
    bool iba;
  };
  // The identifier and the flag move separately. Limited tracking turns isIBA off but leaves the
  // tracking identifier, while int_coppa=1 removes the identifier and leaves isIBA on. Android
  // uses the advertising identifier, iOS the device identifier, and another system has none.
  const Case cases[] = {
      {"AND 14", "int_iba=1;", false, "advertising-1", true},
      {"AND 14", "int_iba=1;", true, "advertising-1", false},
      {"AND 14", "int_iba=1; int_coppa=1;", false, std::nullopt, true},
      {"IOS 17", "int_iba=1;", false, "device-1", true},
      {"LNX 1", "int_iba=1;", false, std::nullopt, true},
  };
  for (const Case& c : cases) {
    advertising->answer.trackingLimited = c.limited;
    startWith(c.values, c.system);
    ASSERT_TRUE(tickUntil(settled, 20)) << c.system << c.values;
    EXPECT_EQ(AdvertConsent::instance().getTrackingId(), c.tracking) << c.system << c.values << c.limited;
    EXPECT_EQ(BootUp::instance().isIBA(), c.iba) << c.system << c.values << c.limited;
    // The advertiser identifier is the same in every case, whatever happens to the tracking
    // identifier.
    EXPECT_EQ(BootUp::instance().advertiserId(), "advertising-1");
  }
}

TEST_F(StartUp, ThePlayerIsAskedForTrackingOnlyWhereTheValuesAllow) {
  struct Case {
    const char* system;
    const char* values;
    int asked;
  };
  // Only iOS asks, and only when the form is skipped. A child is then not asked unless
  // int_ask_idfa=1 overrides it, which is the difference between the second and third cases.
  const Case cases[] = {
      {"IOS 17", "int_skip_fundingchoice=1;", 1},
      {"IOS 17", "int_skip_fundingchoice=1; int_coppa=1; int_ask_idfa=1;", 1},
      {"IOS 17", "int_skip_fundingchoice=1; int_coppa=1;", 0},
      {"IOS 17", "", 0},
      {"AND 14", "int_skip_fundingchoice=1;", 0},
  };
  for (const Case& c : cases) {
    advertising->status = TrackingAuthorisation::NotDetermined;
    advertising->asked = 0;
    startWith(c.values, c.system);
    ASSERT_TRUE(tickUntil(settled, 20)) << c.values;
    EXPECT_EQ(advertising->asked, c.asked) << c.system << c.values;
    EXPECT_FALSE(AdId::instance().id()) << c.values;  // the player says no
    EXPECT_TRUE(AdId::instance().trackingEnabled());
  }
}

TEST_F(StartUp, AnEuAdultWithoutTheFormGetsAllRightsOrNone) {
  // The form is not in use here, so int_iba alone decides: 1 gives the rights checked below and 0
  // gives none of them.
  for (const auto& [iba, granted] : {std::pair{"1", true}, std::pair{"0", false}}) {
    startWith(std::string("str_country=str_EU; int_coppa=0; int_iba=") + iba + ";");
    ASSERT_TRUE(tickUntil(settled, 20));
    EXPECT_EQ(AdvertConsent::instance().storageSupported(), granted) << iba;
    EXPECT_EQ(AdvertConsent::instance().measureAdPerformanceSupported(), granted) << iba;
  }
}

TEST_F(StartUp, ConsentIsAnnouncedOnceThoughTheIdentifierComesTwice) {
  // Without an advert network the form takes no part, which leaves the identifier as what start-up
  // waits for.
  withAdverts = false;
  startWith("int_iba=1;");
  runner().tick();
  int announced = 0;
  Hooks counting;
  counting.on(BootUp::instance(), BootUp::CONSENT_ACQUIRE, [&announced] { ++announced; });
  int identified = 0;
  counting.on(AdId::events(), AdId::IDFA_RECEIVED, [&identified] { ++identified; });
  ASSERT_TRUE(tickUntil(settled, 20));
  // The goal is never met, so this simply runs three more frames, in which a late second
  // announcement would still be counted.
  tickUntil([] { return false; }, 3);
  EXPECT_EQ(identified, 2);
  EXPECT_EQ(announced, 1);
}

TEST_F(StartUp, OnlyAnAppleDeviceSharesTheGroupStore) {
  auto group = std::make_shared<SettableAppGroup>();
  for (const auto& [maker, enabled] : {std::pair{"Google", false}, std::pair{"Apple iOS", true}}) {
    startWith("");
    // Must be set after startWith, which replaces the machine, and before the ticks in which the
    // group is set up.
    machine().device().description.manufacturer = maker;
    machine().native().appGroup = group;
    ASSERT_TRUE(tickUntil(settled, 20));
    EXPECT_EQ(AppGroup::instance().isEnabled(), enabled) << maker;
    // The first round is the Google device with a fresh group, so this also shows that set-up is
    // tried there and that only its result differs.
    EXPECT_EQ(group->setUpFor, AppGroup::GROUP_IDENTIFIER);
  }
}

TEST_F(StartUp, TheConsentButtonAfterTheNetworksFormSumsUpTheRights) {
  form().leaves = {{"IABTCF_PublisherConsent", "1111111111"}, {"IABTCF_PublisherLegitimateInterests", "1111111111"}};
  startWith("int_fundingchoice=1; str_country=str_EU; str_content_rating=str_G; btnMainConsent=1;");
  ASSERT_TRUE(tickUntil(settled, 20));
  Clip* consent = PrivacyPolicy::INS().btnMainConsent();
  // The button can be pressed for this purpose only once it sits inside a BtnConfig. That can take
  // a while, hence up to 360 frames, and 30 more for it to settle.
  ASSERT_TRUE(tickUntil([&] { return consent->ancestor<BtnConfig>() != nullptr; }, 12 * 30));
  runner().tick(30);
  form().current = ConsentStatus::Obtained;
  // Start-up has logged plenty by now; clearing it leaves the lines that the tap itself causes,
  // which are compared in full and in order.
  machine().log().lines.clear();
  tap(*consent);
  // Once at start-up and once more for the tap.
  EXPECT_EQ(form().shown, 2);
  EXPECT_THAT(
      linesFrom("RESUME CONSENT BUTTON"),
      ElementsAre("[BootUp] ==== RESUME CONSENT BUTTON ====",
                  "[BootUp] rights: storage true create true select true measure true",
                  "[BootUp] gdprSupported true ageToConsent true allEnabled false under-age tag false",
                  "[BootUp] content rating G region EU agree 1 isInit true isIBA true os AND fundingChoice true "
                  "skipFundingChoice false",
                  "[BootUp] advertiserId advertising-1 trackingId advertising-1",
                  "[BootUp] installed games write true read true",
                  "[BootUp] isCoppa false isCoppaEU false isCoppaWR false"));

  // Without the installed-games store the summary says it can do nothing.
  BootUp::instance().promotion.storeAccess = [] { return std::nullopt; };
  // linesFrom starts at the first match, so the summary of the first tap must go before the second
  // is read.
  machine().log().lines.clear();
  tap(*consent);
  // Without a store the values are written as 0, not as the true or false seen above.
  EXPECT_THAT(linesFrom("RESUME CONSENT BUTTON"), Contains("[BootUp] installed games write 0 read 0"));
}

}  // namespace
}  // namespace ladle
