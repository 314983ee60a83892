#include <array>
#include <cmath>
#include <optional>

#include "bonus/roswind/rocking_stack.h"
#include "bonus/roswind/sweeping_knife_step.h"
#include "bonus_fixture.h"
#include "framework/bus.h"
#include "platform/stores.h"
#include "support/skill_steps.h"

namespace ladle {
namespace {

constexpr int kRoswind = 11;  // its treat on the dish menu
constexpr std::array kTicks{10, 11, 4, 12, 8, 3, 117, 15, 9};
constexpr int kFinale = 10;
constexpr int kBerries = 8;
constexpr int kRolling = 8;    // frames into the roll of a missed berry
constexpr int kRocking = 43;   // the turning-out step waits there, the plate laid on the mould
constexpr int kToTheSide = 4;  // frames more, so that the circle ends with the rocking to one side

constexpr double kBelowTheLabels = -320;  // in the berry step, the height where a berry is whole in sight
constexpr double kSwelling = -345;        // where a lifted berry is halfway into sight
constexpr double kWellIn = 20;            // the bowl this near under the berry
constexpr double kWideOf = 320;           // the bowl this far to the side misses, and still stands clear of the cake
constexpr int kCarry = 8;                 // frames to carry the full bowl over to the cake
constexpr int kSetDown = 11;              // frames more for the emptied bowl to be set down by the cake
constexpr int kMostTaps = 1500;           // some five times the taps that the catch takes, its fifteen berries caught

struct Roswind : BonusGameTest {
  void SetUp() override { toDishMenu(); }

  static Store& store() { return platform().stores().open("roswind"); }

  /// Ends the step at once, and presses Menu on the between-steps menu.
  void pressMenuAfterTheStep() {
    entry()->bus().send(GameType::MENU_CHANGE);
    player.waitUntil(menuUp);
    player.wait(20);
    press(*menu()->find("innerMenu.menu.btnMenu"));
  }

  /// The marks still on the slabs: upright ones, or the turned ones that the level knife cuts.
  static std::vector<Clip*> marks(bool level) {
    std::vector<Clip*> found;
    for (const auto& child : main().child("stepMC").children()) {
      auto* mark = dynamic_cast<KnCutV*>(child.get());
      if (mark && (mark->rotation() != 0) == level) found.push_back(mark);
    }
    return found;
  }

  /// The cuts drawn under the marks that have opened: the pieces there have parted.
  static int openGaps() {
    int open = 0;
    for (const auto& child : main().child("stepMC").children()) {
      const auto* gap = dynamic_cast<const Clip*>(child.get());
      if (gap && gap->name() == "gap" && gap->currentFrame() > 1) ++open;
    }
    return open;
  }
};

TEST_F(Roswind, IsPlayedFromItsFirstStepToTheFinaleAndBackToTheDishes) {
  store().setNumber("level", 0);
  open(kRoswind);
  Sheets sheets("roswind", player);
  ASSERT_NE(entry(), nullptr);
  EXPECT_EQ(step(), 1);
  // The syrup step leaves the bar one short of its total.
  playToTheFinale(sheets, kTicks, [&](int shown) {
    // The slabs are chopped by copying the hand alone: on the chop button while the blade is over a mark, on the
    // turn button while turning leads on.
    if (shown == 2) sheets.look("the slabs");
    if (shown == 8) {
      sheets.look("the berries");
      for (int i = 0; i < 3000 && !menu() && skill::catchTheDrop(player, main().child("stepMC")); ++i) {
      }
    }
    return shown == 8;
  });
  EXPECT_EQ(store().number("level"), 1) << "a finished game starts again from the beginning";
  player.wait(10);
  replayToTheDishes();
}

TEST_F(Roswind, ResumesAtItsSavedStepAndItsMenuShowsThatStepAgain) {
  openAt("roswind", kRoswind, 2);
  EXPECT_EQ(store().number("level"), 2);
  pressMenuAfterTheStep();
  EXPECT_EQ(step(), 2) << "Menu plays the saved step again";
  skip(8);
  EXPECT_EQ(step(), kFinale);
  EXPECT_EQ(store().number("level"), 1) << "a finished game starts again from the beginning";
}

TEST_F(Roswind, TheJewelsStayInTheMouldUnderTheMenuOnceTheyAreIn) {
  openAt("roswind", kRoswind, 3);
  player.playUntil([] { return menu() != nullptr; });
  player.wait(kFramesPerSecond * 4);
  const Clip& clip = main().child("stepMC");
  EXPECT_EQ(clip.currentFrame(), clip.totalFrames()) << "the step's last picture stays, not its first again";
}

TEST_F(Roswind, TheKnifeCutsOnlyTheMarksOfItsOwnWayAndTurnsAfterAChop) {
  openAt("roswind", kRoswind, 2);
  Clip& step = main().child("stepMC");
  Clip& knife = step.child("knf");
  player.wait(2);
  ASSERT_NEAR(knife.rotation(), 0, 1) << "the first sweep is level";
  EXPECT_TRUE(step.child("hdWait").visible() || step.child("hdCut").visible())
      << "a hand shows over the chop button from the first sweep, before the blade reaches a mark";
  // An upright mark lies on the knife's row: a level chop passes it by.
  const std::size_t upright = marks(false).size();
  player.waitUntil([&] { return knife.x() == -200; });
  press(step.child("btnCut"));
  player.wait(14);
  EXPECT_GT(bar().currentStep(), 0);
  EXPECT_EQ(marks(false).size(), upright) << "a level blade never cuts an upright mark";
  EXPECT_EQ(openGaps(), bar().currentStep()) << "each cut, and only it, parts the slab where its mark was";
  // A turn asked for while the knife is down comes once the chop is over.
  player.waitUntil([&] { return knife.currentFrame() == 1; });
  press(step.child("btnCut"));
  const double x = knife.x();
  press(step.child("btnRot"));
  EXPECT_EQ(knife.x(), x) << "the knife holds still while it comes down";
  player.wait(20);
  EXPECT_NEAR(knife.rotation(), -90, 1);
}

TEST_F(Roswind, TheKnifeIsLiftedOffTheJellyAfterTheLastCut) {
  openAt("roswind", kRoswind, 2);
  Clip& step = main().child("stepMC");
  const Clip& knife = step.child("knf");
  const Clip& away = step.child("knfAway");
  EXPECT_FALSE(away.visible()) << "only the chopping knife is seen while there is a mark left";
  player.playUntil([&] { return bar().currentStep() == SweepingKnifeStep::kTicks; });
  EXPECT_FALSE(knife.visible()) << "no knife is left standing where the last cut came down";
  EXPECT_TRUE(away.visible());
  EXPECT_EQ(away.position(), knife.position()) << "it is lifted off from where the last cut came down";
  player.wait(20);
  EXPECT_FALSE(away.isPlaying()) << "and rests out of sight";
}

TEST_F(Roswind, TheCakeIsTurnedOutFromWhereverItsRockingHadReached) {
  openAt("roswind", kRoswind, 6);
  Clip& step = main().child("stepMC");
  player.playUntil([&] { return step.currentFrame() == kRocking; });
  ASSERT_EQ(step.currentFrame(), kRocking);
  const Clip* stack = nullptr;
  for (const auto& child : step.children()) {
    for (const auto& inner : child->children()) {
      if (const auto* found = dynamic_cast<const RockingStack*>(inner.get())) stack = found;
    }
  }
  ASSERT_NE(stack, nullptr);
  // Its turn as seen: the timeline's, on the group that holds it, and the rocking's own.
  const auto shown = [&] { return stack->parent()->shownPose().rotation + stack->shownPose().rotation; };
  // Waits until the rocking is well to one side as the child's circle ends.
  player.waitUntil([&] { return std::abs(shown()) > 3; });
  player.wait(kToTheSide);
  double rocked = 0;
  std::optional<double> setOut;
  player.onFrame = [&] {
    if (step.currentFrame() == kRocking) rocked = shown();
    if (step.currentFrame() > kRocking && !setOut) setOut = stack->shownPose().rotation;
  };
  player.playUntil([&] { return setOut.has_value(); });
  player.onFrame = nullptr;
  EXPECT_GT(std::abs(rocked), 1) << "it was rocking as the turn began";
  EXPECT_NEAR(*setOut, rocked, 1) << "the turn sets out from the rocking's angle, never from upright";
}

TEST_F(Roswind, TheSyrupGoesInOnlyWhileTheInjectorIsHeldOnTheSpot) {
  openAt("roswind", kRoswind, 7);
  Clip& step = main().child("stepMC");
  const Clip& ring = step.child("spot");
  const Point spot = step.toStage({ring.x() + ring.child("spot").x(), ring.y() + ring.child("spot").y()});
  player.press(spot);
  const int held = step.currentFrame();
  EXPECT_GT(held, 1);
  player.slideTo({spot.x + 200, spot.y + 40});
  const int away = step.currentFrame();
  EXPECT_LT(away - held, 6) << "only the moments within reach count";
  EXPECT_EQ(step.child("inj").currentFrame(), away) << "the injector empties a little with each moment";
  player.wait(10);
  EXPECT_EQ(step.currentFrame(), away);
  EXPECT_NEAR(step.toStage(step.child("inj").position()).x, spot.x + 200, 1) << "the injector follows the finger";
  player.slideTo(spot);
  player.waitUntil([] { return menu() != nullptr; });
  player.release();
  EXPECT_EQ(bar().currentStep(), 117) << "the bar stands one short of its total as the syrup step ends";
}

/// The game opened at its saved berries step.
struct RoswindBerries : Roswind {
  void SetUp() override {
    Roswind::SetUp();
    openAt("roswind", kRoswind, kBerries);
  }
};

TEST_F(RoswindBerries, AMissedBerryRollsAwayOnTheCounterAndTipsTheLastCaughtOneOut) {
  Clip& step = main().child("stepMC");
  const Clip& drop = step.child("d1");
  const Clip& box = step.child("box");
  Sheets sheets("roswind_berries", player);
  // The finger under the falling berry, or far to the side of it, until the berry has been judged.
  const auto follow = [&](bool missing) {
    for (int frame = 0; frame < 300; ++frame) {
      const double before = drop.y();
      const double x = missing ? (drop.x() > 0 ? drop.x() - kWideOf : drop.x() + kWideOf) : drop.x();
      player.tap(step.toStage({x, box.y()}));
      if (drop.y() < before) return;
    }
  };
  follow(false);
  ASSERT_EQ(box.currentFrame(), 2) << "one berry in the bowl";
  EXPECT_EQ(drop.shownPose().alpha, 0) << "the lifted berry is not seen sliding in past the top buttons";
  player.waitUntil([&] { return drop.y() > kSwelling; });
  sheets.look("the next berry comes into sight");
  EXPECT_GT(drop.shownPose().alpha, 0);
  player.waitUntil([&] { return drop.y() > kBelowTheLabels; });
  EXPECT_EQ(drop.shownPose().alpha, 1) << "whole in sight below the labels";
  const double missedAt = drop.x();
  follow(true);
  EXPECT_EQ(box.currentFrame(), 1) << "a miss tips the caught one out again";
  const Clip& fall = step.child("fall");
  player.wait(kRolling);
  sheets.look("rolling away");
  EXPECT_TRUE(fall.isPlaying()) << "the missed berry is seen going on down";
  EXPECT_DOUBLE_EQ(fall.x(), missedAt) << "from where it was";
  sheets.keep(kBerries);
}

TEST_F(RoswindBerries, TheHintsOutlineOfTheBowlFadesBackAsTheBowlComesIntoIt) {
  Clip& step = main().child("stepMC");
  const Clip& drop = step.child("d1");
  const Clip& box = step.child("box");
  const Clip& outline = step.child("hd").child("pop.spot");
  player.wait(1);
  EXPECT_EQ(outline.alpha(), 1) << "shown whole under the first berry, away from the bowl";
  while (std::abs(box.x() - drop.x()) > kWellIn && box.currentFrame() == 1)
    player.tap(step.toStage({drop.x(), box.y()}));
  ASSERT_EQ(box.currentFrame(), 1) << "the bowl is under the berry before it lands";
  EXPECT_LT(outline.alpha(), 0.5) << "the bowl fits the outline";
}

TEST_F(RoswindBerries, TheFullBowlIsCarriedOverToTheCakeAndTipsTheBerriesOntoIt) {
  Clip& step = main().child("stepMC");
  const Clip& drop = step.child("d1");
  const Clip& box = step.child("box");
  const Clip& cake = step.child("cake");
  Sheets sheets("roswind_crowning", player);
  // The finger far to the right, where the bowl is left, and under each berry as it comes down.
  for (int taps = 0; !box.onLastFrame(); ++taps) {
    ASSERT_LT(taps, kMostTaps) << "the bowl is never full";
    player.tap(step.toStage({drop.y() > kBelowTheLabels ? drop.x() : 400, box.y()}));
  }
  const double leftAt = box.x();
  ASSERT_GT(std::abs(leftAt - cake.x()), kWellIn) << "caught away from the cake";
  player.wait(kCarry / 2);
  sheets.look("carried over");
  player.wait(kCarry);
  sheets.look("tipped out");
  EXPECT_DOUBLE_EQ(box.shownPose().x, cake.x()) << "drawn under the cake, to tip the berries onto it";
  EXPECT_DOUBLE_EQ(box.x(), leftAt) << "its place stays where the finger left it";
  player.wait(kCarry);
  sheets.look("crowned");
  player.wait(kSetDown);
  sheets.look("set down");
  sheets.keep(kBerries);
}

using RoswindWithAdverts = BonusGameWithAdverts;

TEST_F(RoswindWithAdverts, ResumingAtStepSevenBringsItsInterstitial) {
  platform().stores().open("roswind").setNumber("level", 7);
  openPastTheAdverts(kRoswind);
  EXPECT_EQ(step(), 7);
  EXPECT_TRUE(gameMain().preloaderActive()) << "the interstitial is asked for as the saved step is shown";
  closeWhenShown();
  EXPECT_FALSE(gameMain().preloaderActive());
  EXPECT_EQ(step(), 7);
}

}  // namespace
}  // namespace ladle
