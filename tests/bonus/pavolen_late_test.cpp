#include <algorithm>
#include <cmath>

#include "bonus_fixture.h"
#include "framework/bus.h"
#include "platform/stores.h"

namespace ladle {
namespace {

constexpr int kPavolen = 12;  // its treat on the dish menu
constexpr int kScooping = 7;
constexpr int kScoopingTicks = 4;
constexpr int kToppings = 8;
constexpr int kTumbling = 6;          // frames into the fall of a missed cherry
constexpr double kHalfwayDown = 450;  // the falling cherry's origin; its fruit is drawn well above it
constexpr double kWellIn = 20;        // the coupe this near under the cherry
constexpr double kWellAway = 200;     // and this far from it
constexpr double kLeadsBy = 90;       // the hint's hand, on the coupe, this far ahead of its middle at most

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

TEST_F(PavolenLate, TheCoupeWearsEachCaughtCherryAndLosesOneForEachThatFallsPast) {
  openAt("pavolen", kPavolen, kToppings);
  Clip& step = stepClip();
  const Clip& box = step.child("box");
  const Clip& drop = step.child("d1");
  const Clip& flash = main().child("rosv");
  EXPECT_TRUE(flash.onLastFrame()) << "no flash before the first miss";
  Sheets sheets("pavolen_toppings", player);
  // Each cherry is looked at halfway down, as the coupe comes under it or stays away.
  const auto judge = [&](bool missing) {
    player.waitUntil([&] { return step.toStage(drop.position()).y > kHalfwayDown; });
    sheets.look(missing ? "falling past" : "falling");
    followTheCherry(player, missing);
    sheets.look(missing ? "missed" : "caught");
  };
  judge(false);
  judge(false);
  EXPECT_EQ(box.currentFrame(), 3) << "two cherries on the ice cream";
  player.wait(1);
  EXPECT_EQ(drop.currentFrame(), 2) << "the third comes as a pair";
  const double missedAt = step.toStage(drop.position()).x;
  judge(true);
  EXPECT_EQ(box.currentFrame(), 2) << "a cherry fallen past knocks one off";
  EXPECT_EQ(bar().currentStep(), 2) << "and never takes a tick back";
  EXPECT_FALSE(flash.onLastFrame()) << "the screen's edge flashes";
  EXPECT_EQ(plays("Sfx_overSave"), 1);
  EXPECT_EQ(plays("Sfx_polish1"), 2);
  player.wait(1);
  EXPECT_EQ(drop.currentFrame(), 1);
  const Clip& fall = step.child("fall");
  player.wait(kTumbling);
  sheets.look("tumbling past");
  const Clip& hint = step.child("hd");
  EXPECT_FALSE(hint.visible()) << "no hint while the miss is shown";
  EXPECT_TRUE(fall.isPlaying()) << "the missed cherry is seen going on down";
  EXPECT_DOUBLE_EQ(step.toStage(fall.position()).x, missedAt) << "from where it was";
  EXPECT_EQ(fall.child("fruit").currentFrame(), 2) << "the pair that was missed";
  player.waitUntil([&] { return flash.onLastFrame(); });
  player.wait(1);
  EXPECT_TRUE(hint.visible()) << "the hint comes back once the game waits for the child again";
  EXPECT_LE(hint.currentFrame(), 2) << "from its first frame";
  judge(false);
  EXPECT_EQ(box.currentFrame(), 3);
  EXPECT_EQ(bar().currentStep(), 2);
  sheets.keep(kToppings);
}

TEST_F(PavolenLate, TheHintsOutlineOfTheCoupeFadesBackAsTheCoupeComesIntoIt) {
  openAt("pavolen", kPavolen, kToppings);
  Clip& step = stepClip();
  const Clip& drop = step.child("d1");
  const Clip& box = step.child("box");
  const Clip& outline = step.child("hd").child("pop.spot");
  while (std::abs(box.x() - drop.x()) < kWellAway) player.tap(step.toStage({drop.x() - 2 * kWellAway, box.y()}));
  EXPECT_EQ(outline.alpha(), 1) << "shown whole under the cherry, away from the coupe";
  const double heldAt = step.toLocal(step.child("hd").child("pop.hand").toStage({})).x;
  EXPECT_NEAR(heldAt, box.x() + std::clamp(drop.x() - box.x(), -kLeadsBy, kLeadsBy), 1)
      << "the hand holds the coupe itself and leads it towards the outline";
  while (std::abs(box.x() - drop.x()) > kWellIn && box.currentFrame() == 1)
    player.tap(step.toStage({drop.x(), box.y()}));
  ASSERT_EQ(box.currentFrame(), 1) << "the coupe is under the cherry before it lands";
  EXPECT_LT(outline.alpha(), 0.5) << "the coupe fits the outline";
}

using PavolenLateWithAdverts = BonusGameWithAdverts;

TEST_F(PavolenLateWithAdverts, ResumingAtTheScoopsBringsTheInterstitialAndTheScoopsWaitBehindIt) {
  store().setNumber("level", kScooping);
  openPastTheAdverts(kPavolen);
  ASSERT_EQ(step(), kScooping);
  EXPECT_TRUE(gameMain().preloaderActive()) << "the interstitial is asked for as the saved step is shown";
  closeWhenShown();
  EXPECT_FALSE(gameMain().preloaderActive());
  ASSERT_EQ(step(), kScooping);
  EXPECT_EQ(stepClip().currentFrame(), 1) << "the first stroke of the scoop is still to come";
  player.playUntil([] { return menu() != nullptr; });
  EXPECT_EQ(bar().currentStep(), kScoopingTicks) << "three balls and the sauce";
}

}  // namespace
}  // namespace ladle
