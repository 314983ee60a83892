#include <algorithm>
#include <string>
#include <vector>

#include "ads/ad_mob_as_v3.h"
#include "ads/nnetwork.h"
#include "ads/rewarded_unlock.h"
#include "app/application.h"
#include "display/text/text_field.h"
#include "platform/native/stand_in_ad_network.h"
#include "platform/native_services.h"
#include "scenes/flow/step_host.h"
#include "sheet/contact_sheet.h"
#include "shell/game_main.h"
#include "steps/main_steps.h"
#include "support/on_display.h"
#include "support/player.h"

namespace ladle {
namespace {

constexpr int kTicksToTitle = 8 * kFramesPerSecond;
constexpr int kOverlayTicks = 3 * kFramesPerSecond;
constexpr int kRewardTicks = 150;         ///< how long the stand-in's rewarded advert must be watched
constexpr int kDialogEntranceTicks = 24;  ///< a dialog has eased into its place

HeadlessOptions standIn(std::filesystem::path data = {}, std::string makerUrl = {}) {
  HeadlessOptions options;
  options.dataFolder = std::move(data);
  options.settings.adverts = Adverts::StandIn;
  options.settings.makerUrl = std::move(makerUrl);
  options.settings.testDevices = {"test-tablet"};
  return options;
}

/// The game with the stand-in adverts, and what the ad wrapper has said.
struct StandInAdverts : testing::Test, Headless<Application> {
  explicit StandInAdverts(HeadlessOptions options = standIn()) : Headless(std::move(options)) {}

  void SetUp() override {
    runner.tick(kTicksToTitle);
    for (const auto event : {AdMobAsV3::FAILED_LOAD, AdMobAsV3::SCREEN_DISMISSED, AdMobAsV3::TIMER_ENDED,
                             AdMobAsV3::REWARDED_CLOSED, AdMobAsV3::REWARDED_REWARDED}) {
      heard.on(adMob(), event, [this](Event& said) { events.push_back(said.type); });
    }
  }

  void TearDown() override {
    const char* folder = std::getenv("LADLE_SHEETS");
    if (!folder || sheet.size() == 0) return;
    sheet.save(std::filesystem::path(folder) /
                   (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png"),
               3);
  }
  /// Keeps a picture of the screen, where LADLE_SHEETS names a folder.
  void keep(std::string caption) {
    // The folder is asked about first, so an ordinary run draws no snapshot at all.
    if (std::getenv("LADLE_SHEETS")) sheet.add(runtime().snapshot(stage(), kStageArea, 0.5), std::move(caption));
  }

  static AdMobAsV3& adMob() { return gameMain().adMob(); }
  static StepHost& host() { return gameMain().child<StepHost>("main"); }
  static Clip* advert() { return stage().find("standInAdvert"); }
  bool musicOn() { return std::ranges::count(machine.audio().playing(), "BgMusic") > 0; }
  // Taps the node's own origin, so that point has to lie on the part that takes the press.
  void tapOn(const Node& node) { tap(node.toStage({0, 0})); }
  // Needs an advert on the stage; with none, `advert()` is null.
  void closeAdvert() { tapOn(advert()->child("closeBtn")); }
  // `from` is the length of `events` noted before a step, which leaves just what the step
  // announced.
  std::vector<std::string> heardSince(std::size_t from) const { return {events.begin() + from, events.end()}; }

  Hooks heard;
  std::vector<std::string> events;
  ContactSheet sheet;
};

TEST_F(StandInAdverts, PlayShowsAnInterstitialAfterTheOverlayAndTheGameGoesOnWithItsSound) {
  ASSERT_TRUE(musicOn());
  tapOn(host().child("stepMC.btnPlay"));
  EXPECT_FALSE(musicOn());
  EXPECT_TRUE(gameMain().preloaderActive());
  EXPECT_NE(stage().find("loadingMessageAd"), nullptr);
  // Step n is on frame n + 1, so this is still the title: the menu waits until the advert has
  // closed.
  EXPECT_EQ(host().currentFrame(), 1);

  runner.tick(kOverlayTicks / 2);
  keep("the loading overlay");
  // The rest is taken as a difference, so that the two parts make the whole overlay even when its
  // ticks are odd in number.
  runner.tick(kOverlayTicks - kOverlayTicks / 2);
  ASSERT_NE(advert(), nullptr);
  EXPECT_EQ(advert(), stage().children().back().get()) << "the advert lies over the black layer";
  closeAdvert();
  EXPECT_EQ(host().currentFrame(), 2);
  EXPECT_TRUE(musicOn());
  EXPECT_FALSE(gameMain().preloaderActive());
  EXPECT_EQ(events, std::vector<std::string>{"SCREEN_DISMISSED"});

  // Every request so far was for a unit of the settings, under their test devices, and, with consent not yet
  // given, not personalised.
  const auto& requests = dynamic_cast<StandInAdNetwork&>(*machine.native().adNetwork).requests();
  EXPECT_GE(requests.size(), 3U);
  for (const auto& request : requests) {
    EXPECT_TRUE(request.unit == machine.settings().interstitialUnit || request.unit == machine.settings().rewardedUnit);
    EXPECT_EQ(request.configuration.testDevices, std::vector<std::string>{"test-tablet"});
    EXPECT_TRUE(request.request.nonPersonalised);
  }

  // The black layer and the overlay go within the forced clean-up's time.
  runner.tick(4 * kFramesPerSecond);
  EXPECT_EQ(stage().find("loadingMessageAd"), nullptr);
  // The last child is drawn on top, so with the game there nothing is left covering it.
  EXPECT_EQ(stage().children().back().get(), &gameMain());
}

TEST_F(StandInAdverts, TheDishMenuOpensABonusGameAndDishEightOnlyAfterAWholeRewardedAdvert) {
  Player player(runner);
  player.tap("main.stepMC.btnPlay");
  runner.tick(kOverlayTicks);
  closeAdvert();
  runner.tick(3 * kFramesPerSecond);
  ASSERT_EQ(host().currentFrame(), 2);

  for (const char* locked : {"main.stepMC.mc.btn10", "main.stepMC.p8"}) {
    player.tap(locked);
    ASSERT_NE(advert(), nullptr) << locked;
    keep(std::string("a rewarded advert for ") + locked);
    // 50 of the 150 ticks: closed here, the advert has paid nothing yet.
    runner.tick(kRewardTicks / 3);
    closeAdvert();
  }
  runner.tick(2 * kFramesPerSecond);
  EXPECT_FALSE(RewardedUnlock::bonusGame(10).kept());
  EXPECT_FALSE(RewardedUnlock::dish8().kept());

  player.tap("main.stepMC.mc.btn10");
  runner.tick(kRewardTicks);
  closeAdvert();
  runner.tick(2 * kFramesPerSecond);  // the unlock reaches the disk within a second
  // A second machine on the same data folder while the first still runs: it sees just what has
  // reached the disk, as after a sudden end.
  HeadlessPlatform afterAKill(standIn(machine.dataFolder()));
  EXPECT_TRUE(afterAKill.stores().open("log2").flag("selectVar10"));
  EXPECT_FALSE(afterAKill.stores().open("log2").flag("selectVar11"));
  EXPECT_TRUE(musicOn());
}

TEST_F(StandInAdverts, AChildCooksADishPastTheInterstitialsOfPlayAndTheFirstWin) {
  Player player(runner);
  const auto replay = [] { return Player::sees("main.btnReplay"); };
  std::vector<int> shownOnStep;
  while (!replay()) {
    // Stops at whichever comes first, the replay button or an advert; the break below then tells
    // the two apart, as no advert means that the meal is over.
    player.playUntil([&] { return replay() || advert() != nullptr; });
    if (!advert()) break;
    // Bounds the loop: adverts that kept coming would otherwise keep the test going.
    ASSERT_LT(shownOnStep.size(), 4u) << "more interstitials than the meal asks for";
    // Frame 1 gives step 0, the title, and frame 6 gives step 5, `kCooking4`.
    shownOnStep.push_back(host().currentFrame() - 1);
    keep("an interstitial on step " + std::to_string(shownOnStep.back()));
    EXPECT_FALSE(musicOn());
    closeAdvert();
    player.wait(kFramesPerSecond);
    EXPECT_TRUE(musicOn()) << "after the interstitial on step " << shownOnStep.back();
  }
  // One as Play leads to the menu, one as the first cooking step with a win panel gives way to the next: each comes
  // after the loading overlay, over the step that follows.
  EXPECT_EQ(shownOnStep, (std::vector<int>{steps::kTitle, steps::kCooking4}));
}

TEST_F(StandInAdverts, EightInterstitialsARunAndThenOnlyTheOverlay) {
  int followUps = 0;
  for (int shown = 1; shown <= AdMobAsV3::interstialShowedUpMax; ++shown) {
    const std::size_t before = events.size();
    gameMain().adverts().interstitial([&] { ++followUps; });
    runner.tick(kOverlayTicks);
    ASSERT_NE(advert(), nullptr) << "interstitial " << shown;
    closeAdvert();
    runner.tick(4 * kFramesPerSecond);
    // Closing the last allowed one also brings FAILED_LOAD, as the limit leaves no next one to
    // load. The follow-up is still counted once.
    const std::vector<std::string> expected = shown < AdMobAsV3::interstialShowedUpMax
                                                  ? std::vector<std::string>{"SCREEN_DISMISSED"}
                                                  : std::vector<std::string>{"SCREEN_DISMISSED", "FAILED_LOAD"};
    EXPECT_EQ(heardSince(before), expected) << "interstitial " << shown;
    EXPECT_EQ(followUps, shown) << "once, whichever of the two events comes";
    EXPECT_TRUE(musicOn());
    EXPECT_FALSE(gameMain().preloaderActive());
  }
  EXPECT_TRUE(machine.log().contains("[AdMob] reached Maximum Interstitial Limit"));

  // One request past the limit: no advert comes, but the overlay still runs its time and announces
  // its end.
  const std::size_t before = events.size();
  gameMain().adverts().interstitial();
  runner.tick(kOverlayTicks);
  EXPECT_EQ(advert(), nullptr);
  EXPECT_EQ(heardSince(before), (std::vector<std::string>{"FAILED_LOAD", "TIMER_ENDED"}));
  EXPECT_TRUE(musicOn());
}

TEST_F(StandInAdverts, NoInterstitialForSevenSecondsAfterAnActivationThoughOneIsLoaded) {
  runner.deactivate();
  runner.activate();
  runner.tick(2 * kFramesPerSecond);
  gameMain().adverts().interstitial();
  runner.tick(kOverlayTicks);  // five seconds after the activation
  EXPECT_EQ(advert(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"FAILED_LOAD", "TIMER_ENDED"}));

  // Now the request goes in at 5 + 2 = 7 seconds and its overlay ends at 10, when the wait is
  // over.
  runner.tick(2 * kFramesPerSecond);
  gameMain().adverts().interstitial();
  runner.tick(kOverlayTicks);
  EXPECT_NE(advert(), nullptr) << "the advert stayed loaded for a later request";
}

TEST_F(StandInAdverts, OverlayFramesInTheBackgroundDoNotCount) {
  gameMain().adverts().interstitial();
  runner.tick(kOverlayTicks / 2);
  runner.deactivate();
  // With the half before, one and a half overlays have ticked by now; had the background frames
  // counted, an advert or a failure would have shown.
  runner.tick(kOverlayTicks);
  EXPECT_EQ(advert(), nullptr);
  EXPECT_TRUE(events.empty());
}

TEST_F(StandInAdverts, RewardedUnlockNeedsTheWholeAdvertAndOutlastsTheRun) {
  // One item of each kind, kept under different keys: `unlocked8` in the recipes store,
  // `selectVar10` and `game3_design1` in `log2`, as the end of the test reads them.
  const auto dish8 = RewardedUnlock::dish8();
  const auto bonus = RewardedUnlock::bonusGame(10);
  const auto plates = RewardedUnlock::decoration(3, 1);
  int opened = 0;
  for (const RewardedUnlock* item : {&dish8, &bonus, &plates}) {
    // Each item goes through three openings: an advert closed at 75 of 150 ticks, which opens
    // nothing, one watched whole, and one that needs no advert, since the item is open by then.
    const int before = opened;
    EXPECT_FALSE(gameMain().adverts().isOpen(*item)) << item->key;
    gameMain().adverts().open(*item, [&] { ++opened; });
    ASSERT_NE(advert(), nullptr);
    EXPECT_FALSE(musicOn());
    runner.tick(kRewardTicks / 2);
    closeAdvert();
    EXPECT_FALSE(gameMain().adverts().isOpen(*item)) << "closed before its reward: " << item->key;
    EXPECT_EQ(opened, before);
    EXPECT_TRUE(musicOn());
    EXPECT_FALSE(gameMain().preloaderActive());

    gameMain().adverts().open(*item, [&] { ++opened; });
    runner.tick(kRewardTicks);
    closeAdvert();
    EXPECT_EQ(opened, before + 1) << item->key;
    EXPECT_TRUE(gameMain().adverts().isOpen(*item)) << item->key;
    gameMain().adverts().open(*item, [&] { ++opened; });
    EXPECT_EQ(opened, before + 2) << "open for good, without another advert: " << item->key;
    EXPECT_EQ(advert(), nullptr);
  }

  // The disk as a new process finds it while this one has not ended, as after a kill.
  HeadlessPlatform again(standIn(machine.dataFolder()));
  EXPECT_EQ(again.stores().open("recipes").number("unlocked8"), 1);
  EXPECT_TRUE(again.stores().open("log2").flag("selectVar10"));
  EXPECT_TRUE(again.stores().open("log2").flag("game3_design1"));
  // Asks for the key and not its value: an item that was not opened leaves no entry.
  EXPECT_FALSE(again.stores().open("log2").has("selectVar9"));
}

TEST_F(StandInAdverts, NoRewardedAdvertForTwoSecondsAfterAnActivationAndNoOldReward) {
  // A whole advert first, so that `didReceiveReward` stands at true and a stale answer could be
  // mistaken for a new one.
  gameMain().adverts().rewarded([] {});
  runner.tick(kRewardTicks);
  closeAdvert();
  EXPECT_TRUE(adMob().didReceiveReward());

  runner.deactivate();
  runner.activate();
  runner.tick(kFramesPerSecond * 3 / 2);
  bool earned = false;
  gameMain().adverts().rewarded([&] { earned = true; });
  EXPECT_EQ(advert(), nullptr);
  EXPECT_FALSE(adMob().didReceiveReward()) << "a failed attempt answers for itself";
  EXPECT_FALSE(earned);
  EXPECT_FALSE(gameMain().preloaderActive());

  // The refused request came 1.5 seconds after the activation; one more second brings the next to
  // 2.5, past the two.
  runner.tick(kFramesPerSecond);
  gameMain().adverts().rewarded([&] { earned = true; });
  EXPECT_NE(advert(), nullptr);
}

TEST_F(StandInAdverts, TheRateButtonOpensTheRateDialogAndHidesOnceRated) {
  Clip& button = stage().add(createSymbol("ads/RateUsBtn"));
  button.setPosition({1200, 206});  // where the title places its own
  ASSERT_TRUE(button.visible());
  tapOn(button);
  Clip* dialog = stage().find("standInRate");
  ASSERT_NE(dialog, nullptr);
  runner.tick(kDialogEntranceTicks);
  keep("the rate dialog");
  EXPECT_EQ(dialog->child<TextField>("title").text(), "Rate Little Ladle") << "the table's text";
  tapOn(dialog->child("laterBtn"));
  EXPECT_TRUE(button.visible());

  tapOn(button);
  // Looked up afresh: `dialog` was found before the Later tap and need not outlive it.
  tapOn(stage().child("standInRate.rateBtn"));
  EXPECT_FALSE(button.visible());
  keep("rated: the button has gone");
  EXPECT_FALSE(stage().add(createSymbol("ads/RateUsBtn")).visible()) << "a new button of this version starts hidden";
}

// With a server named, the stand-in fills only while it can be reached.
struct OfflineAdverts : StandInAdverts {
  // The server has only to be named here; the tests set whether it can be reached with
  // `runner.network`.
  OfflineAdverts() : StandInAdverts(standIn({}, "http://127.0.0.1:9/")) {}
};

TEST_F(OfflineAdverts, OfflineTheRewardedAdvertFailsWithTheDialogAndTheNetworksReturnReloadsIt) {
  runner.network(false);  // the first reading only records
  // An advert loaded before the network went can still be watched to its end.
  gameMain().adverts().rewarded([] {});
  runner.tick(kRewardTicks);
  closeAdvert();  // the next one cannot load while offline

  gameMain().adverts().rewarded([] {});
  EXPECT_EQ(advert(), nullptr);
  EXPECT_EQ(events.back(), "FAILED_LOAD");
  // Together with the request above, three have failed, and each put up a dialog of its own.
  for (int shown = 0; shown < 2; ++shown) gameMain().adverts().rewarded([] {});
  ASSERT_NE(NNetwork::INS(), nullptr);
  runner.tick(kDialogEntranceTicks);
  keep("offline: the dialogs");
  const Ref<NNetworkDialog> upper = NNetwork::INS()->dialog();
  // Held by `Ref`, which turns false once its dialog has gone, so the checks after each tap read
  // no dead pointer.
  std::vector<Ref<NNetworkDialog>> dialogs;
  for (const auto& child : stage().children()) {
    if (auto* dialog = dynamic_cast<NNetworkDialog*>(child.get())) dialogs.emplace_back(dialog);
  }
  ASSERT_EQ(dialogs.size(), 3U);
  EXPECT_EQ(dialogs.back().get(), upper.get());
  const Rect box = upper->stageBounds();
  EXPECT_NEAR(box.x + box.width / 2, kStageWidth / 2, 1);
  EXPECT_NEAR(box.y + box.height / 2, kStageHeight / 2, 1);
  // The dialogs are closed from the top down, so that none lies over the one being tapped.
  tapOn(upper->child("okBtn"));
  EXPECT_FALSE(upper) << "OK closes the upper one";
  tapOn(dialogs[1]->child("closeBtn"));
  EXPECT_FALSE(dialogs[1]) << "and the close button the one under it";
  tapOn(dialogs[0]->child("okBtn"));
  EXPECT_FALSE(dialogs[0]);

  runner.network(true);
  EXPECT_TRUE(machine.log().contains("[NetworkInfoState] reload admob now"));
  // An advert here proves that the reload brought one in, as the last load had failed for want of
  // a network.
  bool earned = false;
  gameMain().adverts().rewarded([&] { earned = true; });
  ASSERT_NE(advert(), nullptr);
  runner.tick(kRewardTicks);
  closeAdvert();
  EXPECT_TRUE(earned);
}

TEST_F(OfflineAdverts, ANetworkThatReturnsInTheBackgroundReloadsOnceAtTheActivation) {
  runner.network(false);
  runner.deactivate();
  // The network comes back three times in these five changes, and the count below still allows a
  // single reload.
  for (bool up : {true, false, true, false, true}) runner.network(up);
  EXPECT_FALSE(machine.log().contains("[NetworkInfoState] reload admob"));
  runner.activate();
  EXPECT_EQ(std::ranges::count(machine.log().lines, "[NetworkInfoState] reload admobActivateBackOn"), 1);
}

/// The rating dialog in a device language, for the parent who reads it there.
struct RateDialogInLanguage : StandInAdverts, testing::WithParamInterface<const char*> {
  static HeadlessOptions inLanguage() {
    HeadlessOptions options = standIn();
    // gtest sets the parameter before it builds the fixture and `GetParam` is static, so the
    // language can be in the options when the game starts.
    options.language = GetParam();
    return options;
  }
  RateDialogInLanguage() : StandInAdverts(inLanguage()) {}
};

TEST_P(RateDialogInLanguage, EveryTextFitsItsBoxWhole) {
  tapOn(stage().add(createSymbol("ads/RateUsBtn")));
  Clip* dialog = stage().find("standInRate");
  ASSERT_NE(dialog, nullptr);
  for (const char* path : {"title", "message", "rateBtn.label", "laterBtn.label", "neverBtn.label"}) {
    const auto& field = dialog->child<TextField>(path);
    // An empty text would fit any box, so it has to fail before the sizes are compared.
    ASSERT_FALSE(field.text().empty()) << path;
    EXPECT_LE(field.textHeight(), field.style().box.height) << path << ": " << field.text();
    EXPECT_LE(field.textWidth(), field.style().box.width) << path << ": " << field.text();
  }
  // The measures above need no ticks; these only bring the dialog into place for the picture.
  runner.tick(kDialogEntranceTicks);
  keep(GetParam());
}

// Every device language that the game has a table for.
INSTANTIATE_TEST_SUITE_P(EveryTable, RateDialogInLanguage,
                         testing::Values("ar", "cs", "da", "de", "en", "es", "fi", "fr", "hi", "hu", "it", "ja", "ko",
                                         "ms", "nb", "nl", "pl", "pt", "ru", "sv", "th", "tr", "zh"));

}  // namespace
}  // namespace ladle
