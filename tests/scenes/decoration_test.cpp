#include <cstdlib>
#include <filesystem>
#include <string>

#include "ads/rewarded_unlock.h"
#include "app/application.h"
#include "contact_sheet.h"
#include "display/runtime.h"
#include "platform/platform.h"
#include "platform/stores.h"
#include "scenes/flow/decoration/decoration_screen.h"
#include "scenes/flow/decoration/hint_turns.h"
#include "scenes/flow/eating/eating_scene.h"
#include "scenes/flow/list_glide.h"
#include "scenes/flow/step_host.h"
#include "shell/choices.h"
#include "steps/main_steps.h"
#include "support/on_display.h"
#include "support/player.h"

namespace ladle {
namespace {

constexpr const char* kScreen = "main.stepMC.mc";
constexpr const char* kList = "main.stepMC.mc.list2.itemList2";
constexpr int kFrameMs = 33;
constexpr int kLandingTicks = 14;  ///< a chosen thing comes down onto the table in this time

std::string at(std::string_view path) { return std::string(kScreen) + "." + std::string(path); }
// The result of the search is used without a null check, so the path must name a clip that is on
// the screen at that moment.
int frameOf(std::string_view path) { return Player::find(at(path))->currentFrame(); }

/// The decoration screen of a dish, entered from the dish menu as a finished cooking would enter it.
class Decoration : public testing::Test, public Headless<Application> {
 protected:
  explicit Decoration(HeadlessOptions options = {}) : Headless(std::move(options)) {}

  void enter(int dish) {
    // Host frames count from one and steps from zero, hence the + 1 wherever a frame is compared
    // with a step.
    player.playUntil([] { return Player::hostFrame() == steps::kMenu + 1; });
    enterFromTheMenu(dish);
  }

  void enterFromTheMenu(int dish) {
    // The dish has to be written before the step ends, because ending it is what brings in the
    // screen that depends on the dish.
    choices().typeID = dish;
    auto& host = dynamic_cast<StepHost&>(*Player::find("main"));
    // The host is told that the last cooking step is the one ending, so distory() leads on to the
    // decoration. The wait then covers the change of screens.
    host.setSouce(steps::kCooking6);
    host.distory();
    player.waitUntil([] { return Player::find(kScreen) != nullptr; });
  }

  /// Scrolls the list with the finger until the card is wholly in the window.
  void bringIntoView(const std::string& card) {
    const Rect window = Player::find(at("list2"))->stageBounds();
    for (int tries = 0; tries < 40; ++tries) {
      const Rect box = Player::find(std::string(kList) + "." + card)->stageBounds();
      if (box.y >= window.y && box.y + box.height <= window.y + window.height) return;
      // The drag that would bring the card's middle to the window's middle, cut to 300 either way.
      // A card 500 too low gives -500, so the finger moves up by 300 and the rest is left to the
      // next try. The box is measured afresh each time, since the list may also glide on after the
      // release.
      const double by = std::clamp(window.y + window.height / 2 - (box.y + box.height / 2), -300.0, 300.0);
      const Point from{window.x + window.width / 2, window.y + window.height / 2};
      player.drag(from, from + Point{0, by});
      player.wait(12);
    }
    // A fatal failure leaves only this helper. The calling test carries on with its next line, so
    // a tap on the card may fail there as well.
    FAIL() << card << " never came into view";
  }

  double listY() const { return Player::find(kList)->y(); }

  Player player{runner};
};

const char* const kPrefixes = "pct";  ///< the first letter of plate, cup and third-item cards

// The number of cards expected for one dish, in the order plates, cups, third items.
struct Lists {
  int dish;
  int items[3];
};

class EveryList : public Decoration, public testing::WithParamInterface<Lists> {
 protected:
  // The pictures are written only when LADLE_SHEETS names a folder. An empty sheet, as after a
  // failure before the first card, is not saved.
  void TearDown() override {
    if (const char* folder = std::getenv("LADLE_SHEETS"); folder && sheet_.size() > 0)
      sheet_.save(std::filesystem::path(folder) / ("table_" + std::to_string(GetParam().dish) + ".png"), 10);
  }

  ContactSheet sheet_;
};

// Goes through the three tabs and taps every card in ascending order. The last card tapped in each
// list therefore stays chosen, and the expected choices at the end are simply the list lengths:
// 12, 20 and 20 for dish 8.
TEST_P(EveryList, ShowsEachItemOnTheTableAndHandsTheChoicesToTheMeal) {
  const Lists& lists = GetParam();
  enter(lists.dish);
  EXPECT_FALSE(Player::sees("main.nextBtn"));
  for (int category = 1; category <= 3; ++category) {
    player.tap(at("itemList3.item" + std::to_string(category)));
    // Fatal, because the card names that follow belong to this category's list and would not be
    // found in another.
    ASSERT_EQ(Player::find(kList)->currentFrame(), category);
    EXPECT_EQ(listY(), DecorationScreen::kTopY);
    const std::string prefix(1, kPrefixes[category - 1]);
    // As many cards as the list's limits imply, and no more.
    EXPECT_EQ(Player::find(std::string(kList) + "." + prefix + std::to_string(lists.items[category - 1] + 1)), nullptr);
    for (int item = 1; item <= lists.items[category - 1]; ++item) {
      const std::string card = prefix + std::to_string(item);
      bringIntoView(card);
      player.tap(std::string(kList) + "." + card);
      // The frame on the table is read only after the chosen thing has had its time to come down.
      player.wait(kLandingTicks);
      ASSERT_EQ(frameOf("Show.LV" + std::to_string(category)), item) << card;
      // The fourth clip on the table has no list of its own: it follows the plate.
      if (category == 1) {
        EXPECT_EQ(frameOf("Show.LV4"), item);
      }
      // The list rings the card on the table, and only that one.
      const auto ringOf = [](const std::string& name) { return std::string(kList) + "." + name + ".chosen"; };
      EXPECT_TRUE(Player::sees(ringOf(card))) << card;
      // Cards are tapped in order, so the one before is the card that wore the ring until now. The
      // first card has no predecessor to check.
      if (item > 1) {
        EXPECT_FALSE(Player::sees(ringOf(prefix + std::to_string(item - 1)))) << card;
      }
      sheet_.add(runtime().snapshot(stage(), kStageArea, 0.2), card);
    }
    // At its lowest place the last card is wholly in view.
    EXPECT_EQ(listY(), DecorationScreen::copyFor(lists.dish).lowest.at(category - 1));
  }
  player.waitUntil([] { return Player::sees("main.nextBtn"); });
  player.tap("main.nextBtn");
  player.waitUntil([] { return Player::hostFrame() == steps::kEating + 1; });
  EXPECT_EQ(choices().dieID, lists.items[0]);
  EXPECT_EQ(choices().beiID, lists.items[1]);
  EXPECT_EQ(choices().tongID, lists.items[2]);
}

// Only the number of plates varies: 20 for dishes 1, 5 and 7, 16 for dishes 2, 3, 4 and 6, and 12
// for dish 8. The last argument names the cases, so a failure reads as dish3 and not as a bare
// index.
INSTANTIATE_TEST_SUITE_P(Dishes, EveryList,
                         testing::Values(Lists{1, {20, 20, 20}}, Lists{2, {16, 20, 20}}, Lists{3, {16, 20, 20}},
                                         Lists{4, {16, 20, 20}}, Lists{5, {20, 20, 20}}, Lists{6, {16, 20, 20}},
                                         Lists{7, {20, 20, 20}}, Lists{8, {12, 20, 20}}),
                         [](const auto& info) { return "dish" + std::to_string(info.param.dish); });

TEST_F(Decoration, NextShowsAMomentAfterTheScreenAndWritesTheFirstItemsWhenNothingWasChosen) {
  // Five differs from the first item, so a value left over from before would show up in the checks
  // at the end.
  choices().dieID = choices().beiID = choices().tongID = 5;  // from an earlier meal
  enter(3);
  // 1000 / 33 gives 30 frames without Next, and 200 / 33 allows 6 more for it to appear.
  player.wait(1000 / kFrameMs);
  EXPECT_FALSE(Player::sees("main.nextBtn"));
  player.waitUntil([] { return Player::sees("main.nextBtn"); }, 200 / kFrameMs);
  EXPECT_EQ(frameOf("Show.LV1"), 1);
  player.tap("main.nextBtn");
  player.waitUntil([] { return Player::hostFrame() == steps::kEating + 1; });
  EXPECT_EQ(choices().dieID, 1);
  EXPECT_EQ(choices().beiID, 1);
  EXPECT_EQ(choices().tongID, 1);
}

TEST_F(Decoration, AChildWhoCopiesTheHintsDressesTheTableEatsAndPlaysAgain) {
  enter(3);
  player.playUntil([] { return Player::sees("main.btnReplay"); });
  // A two also proves that a card was really tapped, since a table on which nothing was chosen
  // hands over a one.
  EXPECT_EQ(choices().dieID, 2);  // the card that the hint taps
  player.tap("main.btnReplay");
  player.waitUntil([] { return Player::hostFrame() == steps::kMenu + 1; });
}

/// The laid table's hands take turns, as a child who cannot read needs them: the cards' first, then Next's, and never
/// two at once.
class HandsOfTheTable : public Decoration {
 protected:
  void enterWatchingTheHands() {
    enter(3);
    // Set only after the screen has been entered, so hands shown on the menu are not counted. The
    // largest number seen on any frame is kept, which catches two hands that overlap for a single
    // frame.
    player.onFrame = [this] { most_ = std::max(most_, Player::handsSeen(stage())); };
  }
  // A hint counts as Next's when the button contains it. With no hint on the stage the answer is
  // false.
  static bool nextsHand() {
    const Clip* hand = Player::hint();
    return hand && Player::find("main.nextBtn")->contains(*hand);
  }
  static bool cardsHand() { return Player::sees(at("tip")) && !nextsHand(); }

  // Checked here so that every test of this fixture makes the check without asking for it.
  void TearDown() override { EXPECT_LE(most_, 1) << "two hands at once"; }

  int most_ = 0;
};

TEST_F(HandsOfTheTable, NextsHandComesOnceSomethingIsOnTheTable) {
  enterWatchingTheHands();
  player.waitUntil([] { return Player::sees("main.nextBtn"); });
  EXPECT_TRUE(cardsHand()) << "Next is there, but its hand waits for a choice";
  player.tap(std::string(kList) + ".p3");
  // Passed as a condition, the same test that tells the hands apart is tried frame by frame, for
  // 30 frames at most.
  player.waitUntil(nextsHand, 30);
  EXPECT_FALSE(Player::sees(at("tip")));
  EXPECT_EQ(frameOf("Show.LV1"), 3);
}

TEST_F(HandsOfTheTable, NextsHandComesWhenTheChildWaitsWithNothingChosen) {
  constexpr int kWaitFrames = HintTurns::kWaitForNext / kFrameMs;
  enterWatchingTheHands();
  player.wait(kWaitFrames / 2);
  // A tab, the list or an arrow under the finger: the child is busy, and the wait begins again.
  player.tap(at("itemList3.item2"));
  // Half the wait has passed before the tap and all but ten frames of it after. Counted from the
  // start, Next's hand would be due by now, so seeing the cards' hand shows that the tap began the
  // wait again.
  player.wait(kWaitFrames - 10);
  EXPECT_TRUE(cardsHand());
  player.waitUntil(nextsHand, 30);
  EXPECT_FALSE(Player::sees(at("tip")));
  player.wait(kWaitFrames);
  EXPECT_TRUE(nextsHand()) << "and it stays";
}

TEST_F(Decoration, ItsDelayedNextDiesWithIt) {
  enter(3);
  player.wait(10);
  auto& host = dynamic_cast<StepHost&>(*Player::find("main"));
  host.distory();  // as if the step ended before the screen asked for Next
  // 1200 / 33 gives 36 frames, which with the 10 before goes past the moment at which Next would
  // have appeared on this screen.
  player.wait(1200 / kFrameMs);
  EXPECT_EQ(Player::hostFrame(), steps::kEating + 1);
  EXPECT_FALSE(Player::sees("main.nextBtn"));
}

// Each case first chooses card 1 and then presses card 2, so the plate's frame tells whether the
// press counted: 2 if it did, 1 if not. The limit on movement lies between 9, still a tap, and 10,
// already a drag.
TEST_F(Decoration, OnlyAQuickStillPressOnACardIsATap) {
  struct Case {
    const char* what;
    int heldFrames;
    double travel;
    bool applies;
  };
  enter(3);
  // Measured once for all the cases. This holds because each round ends with a tap on the tab,
  // which brings the list back to its top.
  const Point card = Player::pointOn(*Player::find(std::string(kList) + ".p2"));
  for (const Case& c : {Case{"quick", 0, 0, true}, Case{"held for four ticks", 8, 0, false},
                        Case{"moved ten", 0, 10, false}, Case{"moved nine", 0, 9, true}}) {
    player.tap(Player::pointOn(*Player::find(std::string(kList) + ".p1")));
    player.wait(3);
    ASSERT_EQ(frameOf("Show.LV1"), 1);
    player.press(card);
    player.wait(c.heldFrames);
    if (c.travel != 0) player.slideTo(card + Point{0, c.travel});
    player.release();
    player.wait(12);
    EXPECT_EQ(frameOf("Show.LV1"), c.applies ? 2 : 1) << c.what;
    // Put the list back where it was.
    player.tap(at("itemList3.item1"));
  }
}

TEST_F(Decoration, AFingerOnThePadlockOrTheBackgroundOfTheList) {
  enter(8);
  Clip& lockedCard = *Player::find(std::string(kList) + ".p7");
  // Where the device has no adverts, every item is open and no padlock is shown.
  EXPECT_FALSE(lockedCard.child("de1.btnRewardLock").visible());
  bringIntoView("p7");
  player.tap(lockedCard.child("de1").stageBounds().centre());
  player.wait(3);
  EXPECT_EQ(frameOf("Show.LV1"), 7);
  // Choosing an item that is open anyway must not leave a record of an unlock behind.
  EXPECT_FALSE(platform().stores().open("log2").has("game8_design1"));
  // Between the cards there is only the list: a tap there changes nothing.
  const Rect card = lockedCard.stageBounds();
  // Six above the card's upper edge, in the gap between it and the card before.
  player.tap(Point{card.x + card.width / 2, card.y - 6});
  player.wait(3);
  EXPECT_EQ(frameOf("Show.LV1"), 7);
}

/// The same screen on a device with (stand-in) adverts, where the later items are locked.
struct DecorationWithAdverts : Decoration {
  // Static, because it is called to make the argument for the base constructor, before any part of
  // the fixture exists.
  static HeadlessOptions withAdverts() {
    HeadlessOptions options;
    options.settings.adverts = Adverts::StandIn;
    return options;
  }
  DecorationWithAdverts() : Decoration(withAdverts()) {}

  /// Play may show an interstitial before the menu, once one has loaded.
  void enterPastTheAdvert(int dish) {
    // Stops at whichever comes first, the advert or the menu. If it was the advert, it is closed
    // and the menu is awaited before the dish is entered.
    player.playUntil([] { return stage().find("standInAdvert") || Player::hostFrame() == steps::kMenu + 1; });
    if (stage().find("standInAdvert")) closeAdvert();
    player.waitUntil([] { return Player::hostFrame() == steps::kMenu + 1; });
    enterFromTheMenu(dish);
  }

  void closeAdvert() { player.tap(stage().find("standInAdvert")->child("closeBtn").toStage({0, 0})); }
};

// Tries the same padlock twice. The first advert is closed after 160 / 3 = 53 ticks and must
// change nothing; the second runs for all 160 and must both choose the item and remove the
// padlock.
TEST_F(DecorationWithAdverts, ALockedItemOpensItsCategoryForGoodOnlyAfterAWholeAdvert) {
  constexpr int kWholeAdvertTicks = 160;
  enterPastTheAdvert(8);
  Clip& lockedCard = *Player::find(std::string(kList) + ".p7");
  ASSERT_TRUE(lockedCard.child("de1.btnRewardLock").visible());
  bringIntoView("p7");

  player.tap(lockedCard.child("de1").stageBounds().centre());
  ASSERT_NE(stage().find("standInAdvert"), nullptr);
  player.wait(kWholeAdvertTicks / 3);
  closeAdvert();
  player.wait(3);
  EXPECT_NE(frameOf("Show.LV1"), 7) << "closed before its reward";
  EXPECT_TRUE(lockedCard.child("de1.btnRewardLock").visible());

  player.tap(lockedCard.child("de1").stageBounds().centre());
  player.wait(kWholeAdvertTicks);
  closeAdvert();
  player.wait(3);
  EXPECT_EQ(frameOf("Show.LV1"), 7);
  EXPECT_FALSE(lockedCard.child("de1.btnRewardLock").visible());
  EXPECT_TRUE(RewardedUnlock::decoration(8, 1).kept());
  EXPECT_FALSE(RewardedUnlock::decoration(8, 2).kept()) << "each category opens on its own";
  EXPECT_FALSE(RewardedUnlock::decoration(2, 1).kept()) << "and each dish";
}

TEST_F(Decoration, ATabAlwaysOpensItsListAtTheTopAndTheArrowsStepIt) {
  enter(1);
  // A tab stands on frame 2 while its list is open and on frame 1 otherwise.
  EXPECT_EQ(frameOf("itemList3.item1"), 2);
  player.tap(at("itemList3.item3"));
  EXPECT_EQ(frameOf("itemList3.item1"), 1);
  EXPECT_EQ(frameOf("itemList3.item3"), 2);
  player.tap(at("itemList3.item1"));
  player.tap(at("buttDown"));
  player.wait(8);
  // One tap on an arrow moves the list by 150. Going down the list lowers its y, as the cards move
  // up past the window.
  EXPECT_EQ(listY(), DecorationScreen::kTopY - 150);
  player.tap(at("buttUp"));
  player.wait(8);
  EXPECT_EQ(listY(), DecorationScreen::kTopY);
  player.tap(at("buttDown"));
  // The tab is tapped two frames after the arrow, without the eight allowed above for a step. The
  // list must still end at the top, so nothing of the arrow's step may be left to act afterwards.
  player.wait(2);
  player.tap(at("itemList3.item1"));
  player.wait(8);
  EXPECT_EQ(listY(), DecorationScreen::kTopY);
}

/// The meal's table goes on from the laid one: the plate, the cup and the third thing first show where and as large
/// as they were laid, and glide from there to their places for the meal.
class LaidTable : public Decoration, public testing::WithParamInterface<int> {};

TEST_P(LaidTable, GoesOnIntoTheMealWithoutAJump) {
  const int dish = GetParam();
  const EatingCopy& copy = EatingScene::copyFor(dish);
  // Pairs each thing's name on the laid table with its name in the meal. A dish may have several
  // plates there; the first stands for them.
  const std::array<std::pair<const char*, const char*>, 3> things{
      {{"Show.LV1", copy.plates[0]}, {"Show.LV2", copy.cup}, {"Show.LV3", copy.third}}};
  enter(dish);
  player.waitUntil([] { return Player::sees("main.nextBtn"); });
  std::vector<Pose> laid;
  // The poses are copied before Next is tapped, because these clips belong to the screen that the
  // tap ends.
  for (const auto& thing : things) laid.push_back(Player::find(at(thing.first))->shownPose());
  player.tap("main.nextBtn");
  const std::string cup = at(copy.cup);
  player.waitUntil([&] { return Player::hostFrame() == steps::kEating + 1 && Player::find(cup); });
  for (std::size_t i = 0; i < things.size(); ++i) {
    const Pose shown = Player::find(at(things[i].second))->shownPose();
    // The tolerances leave room for the little the glide may already have moved when the cup is
    // first found.
    EXPECT_NEAR(shown.x, laid[i].x, 8) << things[i].second;
    EXPECT_NEAR(shown.y, laid[i].y, 8) << things[i].second;
    EXPECT_NEAR(shown.scaleX, laid[i].scaleX, 0.03) << things[i].second;
  }
  // After the glide the pose as shown must agree with the clip's own place and size.
  player.wait(20);
  for (const auto& thing : things) {
    const Clip& settled = *Player::find(at(thing.second));
    EXPECT_NEAR(settled.shownPose().x, settled.x(), 0.5) << thing.second;
    EXPECT_NEAR(settled.shownPose().scaleX, settled.scaleX(), 0.005) << thing.second;
  }
}

INSTANTIATE_TEST_SUITE_P(Dishes, LaidTable, testing::Values(3, 8),
                         [](const auto& info) { return "dish" + std::to_string(info.param); });

// One frame moves the list by its speed, but by no more than 100 and never past a limit, and then
// slows it. From -1490 at speed 50 it would reach -1440, so it stops at the top, -1480, having
// moved 10, and the speed falls to 40. At 150 the speed loses 20, at 100 it loses 10, and a speed
// of 4 ends at 0 without changing direction.
TEST(ListGlide, StaysBetweenItsLimitsAndSpendsItsSpeed) {
  struct Case {
    double from, speed;
    double moved;  // in the first frame
    double after;  // the speed after it
  };
  for (const Case& c : {Case{-2000, -150, -100, -130}, Case{-2000, 100, 100, 90}, Case{-2000, 4, 4, 0},
                        Case{-1490, 50, 10, 40}, Case{-4180, -30, -5, -20}}) {
    ListGlide list(-4185, -1480);
    list.dragTo(c.from);
    list.push(c.speed);
    list.glide();
    EXPECT_EQ(list.position() - c.from, c.moved) << c.from << " " << c.speed;
    EXPECT_EQ(list.speed(), c.after) << c.from << " " << c.speed;
  }
  ListGlide list(-3560, -1480);
  // A drag is held to the limits too: -9000 ends at the lowest place, -3560.
  list.dragTo(-9000);
  EXPECT_EQ(list.position(), -3560);
  list.setLowest(-4185);
  list.toTop();
  EXPECT_EQ(list.position(), -1480);
  EXPECT_EQ(list.speed(), 0);
}

}  // namespace
}  // namespace ladle
