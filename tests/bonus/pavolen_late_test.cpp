#include <array>

#include "bonus_fixture.h"
#include "framework/bus.h"
#include "platform/stores.h"

namespace ladle {
namespace {

constexpr int kPavolen = 12;  // its treat on the dish menu
constexpr int kFreezer = 6;
constexpr int kScooping = 7;
constexpr int kToppings = 8;
constexpr int kEating = 9;
constexpr int kFinale = 10;
/// The bar's total of steps 6 to 9: each action of the freezer and the scoops, each cherry, each spoonful.
constexpr std::array kTicks{9, 4, 9, 13};

Store& store() { return platform().stores().open("pavolen"); }
Clip& stepClip() { return BonusGameTest::main().child("stepMC"); }

/// Plays the toppings as a child does: the finger below the falling cherry, at the coupe's height, or, while
/// `missing` says so, well to the side of it. Returns once the cherry has been judged.
void followTheCherry(Player& player, bool missing) {
  Clip& step = stepClip();
  const Clip& drop = step.child("d1");
  const Clip& box = step.child("box");
  for (int frame = 0; frame < 300 && BonusGameTest::menu() == nullptr; ++frame) {
    const double before = drop.y();
    const double x = missing ? (drop.x() > 0 ? drop.x() - 450 : drop.x() + 450) : drop.x();
    player.tap(step.toStage({x, box.y()}));
    if (drop.y() < before) return;
  }
}

struct PavolenLate : BonusGameTest {
  void SetUp() override { toDishMenu(); }
};

TEST_F(PavolenLate, IsPlayedFromTheFreezerToTheFinaleByItsHints) {
  store().setNumber("level", kFreezer);
  open(kPavolen);
  Sheets sheets("pavolen", player);
  for (int shown = kFreezer; shown < kFinale; ++shown) {
    SCOPED_TRACE("step " + std::to_string(shown));
    ASSERT_EQ(step(), shown);
    if (shown == kToppings) {
      sheets.look("the cherries");
      for (int caught = 1; menu() == nullptr; ++caught) {
        followTheCherry(player, false);
        if (caught % 3 == 2) sheets.look("caught " + std::to_string(caught));
      }
    } else {
      player.playUntil([] { return menu() != nullptr; });
    }
    EXPECT_EQ(bar().currentStep(), kTicks[static_cast<std::size_t>(shown - kFreezer)])
        << "the bar fills with the last action";
    if (shown == kEating) {
      EXPECT_TRUE(stepClip().onLastFrame()) << "the last spoonful empties the coupe";
    }
    player.wait(16);
    sheets.look("done");
    sheets.keep(shown);
    player.playUntil([shown] { return step() == shown + 1; });
  }
  sheets.look("finale");
  sheets.keep(kFinale);
  EXPECT_EQ(store().number("level"), 1) << "a finished game starts again from the beginning";
  player.wait(10);
  replayToTheDishes();
}

TEST_F(PavolenLate, TheCoupeWearsEachCaughtCherryAndLosesOneForEachThatFallsPast) {
  store().setNumber("level", kToppings);
  open(kPavolen);
  ASSERT_EQ(step(), kToppings);
  Clip& box = stepClip().child("box");
  const Clip& drop = stepClip().child("d1");
  const Clip& flash = main().child("rosv");
  EXPECT_TRUE(flash.onLastFrame()) << "no flash before the first miss";
  followTheCherry(player, false);
  followTheCherry(player, false);
  EXPECT_EQ(box.currentFrame(), 3) << "two cherries on the ice cream";
  player.wait(1);
  EXPECT_EQ(drop.currentFrame(), 2) << "the third comes as a pair";
  followTheCherry(player, true);
  EXPECT_EQ(box.currentFrame(), 2) << "a cherry fallen past knocks one off";
  EXPECT_EQ(bar().currentStep(), 2) << "and never takes a tick back";
  EXPECT_FALSE(flash.onLastFrame()) << "the screen's edge flashes";
  EXPECT_EQ(plays("Sfx_overSave"), 1);
  EXPECT_EQ(plays("Sfx_polish1"), 2);
  player.wait(1);
  EXPECT_EQ(drop.currentFrame(), 1);
  followTheCherry(player, false);
  EXPECT_EQ(box.currentFrame(), 3);
  EXPECT_EQ(bar().currentStep(), 2);
}

using PavolenLateWithAdverts = BonusGameWithAdverts;

TEST_F(PavolenLateWithAdverts, TheScoopingStepBringsItsInterstitialAndPlaysOnBehindIt) {
  store().setNumber("level", kFreezer);
  openPastTheAdverts(kPavolen);
  ASSERT_EQ(step(), kFreezer);
  player.wait(kFramesPerSecond);
  EXPECT_FALSE(gameMain().preloaderActive()) << "a game resumed before the scoops asks for no advert";
  player.playUntil([] { return menu() != nullptr; });
  player.playUntil([] { return step() == kScooping; });
  EXPECT_TRUE(gameMain().preloaderActive()) << "the scoops ask for the interstitial as they start";
  closeWhenShown();
  EXPECT_FALSE(gameMain().preloaderActive());
  ASSERT_EQ(step(), kScooping);
  EXPECT_EQ(stepClip().currentFrame(), 1) << "the scoops wait for the child behind the advert";
  player.playUntil([] { return menu() != nullptr; });
  EXPECT_EQ(bar().currentStep(), kTicks[1]);
}

TEST_F(PavolenLateWithAdverts, ResumingAtTheScoopsBringsTheInterstitialAtOnce) {
  store().setNumber("level", kScooping);
  openPastTheAdverts(kPavolen);
  EXPECT_EQ(step(), kScooping);
  EXPECT_TRUE(gameMain().preloaderActive());
  closeWhenShown();
  EXPECT_FALSE(gameMain().preloaderActive());
  EXPECT_EQ(step(), kScooping);
}

}  // namespace
}  // namespace ladle
