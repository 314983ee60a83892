#include <algorithm>
#include <array>
#include <cmath>

#include "bonus/gantrel/crosshair_step.h"
#include "bonus_fixture.h"
#include "platform/stores.h"
#include "support/skill_steps.h"

namespace ladle {
namespace {

constexpr std::array kTicks{7, 11, 6, 6, 5, 11, 107, 5, 8, 8};
constexpr int kFinale = 11;

struct Gantrel : BonusGameTest {
  void SetUp() override { toDishMenu(); }
  Store& store() { return platform().stores().open("gantrel"); }
};

TEST_F(Gantrel, IsPlayedFromTheDoughToTheFinaleAndBackToTheDishes) {
  Sheets sheets("gantrel", player);
  open(10);
  ASSERT_NE(entry(), nullptr);
  EXPECT_EQ(step(), 1) << "a first visit starts with the dough";
  const auto cutting = [&](int shown) {
    if (shown != 3 && shown != 4) return false;
    for (int i = 0; i < 3000 && !menu(); ++i) {
      if (i % 40 == 0) sheets.look("cutting");
      skill::cutWhereTheLinesCross(player, main().child("stepMC"));
      const Clip* across = main().find("stepMC.lineH");
      const Clip* upDown = main().find("stepMC.lineV");
      if (across && upDown) {
        EXPECT_NE(across->currentFrame(), upDown->currentFrame()) << "one line held, one sweeping";
      }
    }
    return true;
  };
  playToTheFinale(sheets, kTicks, cutting, [&](int shown) {
    EXPECT_EQ(store().number("level"), shown + 1 < kFinale ? shown + 1 : 1) << "the step to go on from";
  });
  player.wait(10);
  replayToTheDishes();
}

}  // namespace
}  // namespace ladle

namespace ladle {
namespace {

TEST_F(Gantrel, ResumesAtTheSavedStepAndMenuShowsTheStepJustFinished) {
  openAt("gantrel", 10, 10);
  player.playUntil([] { return menu() != nullptr; });
  EXPECT_EQ(bar().currentStep(), kTicks[9]);
  player.waitUntil(menuUp);
  player.wait(20);
  press(*menu()->find("innerMenu.menu.btnMenu"));
  EXPECT_EQ(step(), 10) << "Menu shows the step just finished again";
  player.playUntil([] { return menu() != nullptr; });
  player.playUntil([] { return step() == kFinale; });
  EXPECT_EQ(store().number("level"), 1) << "a finished pizza starts again from the dough";
}

// Over whole sweeps of each guide, on the tomato's board and then the salami's, both guides stay on the screen below
// the buttons, and wherever they cross on a place the food can roll to, the crossing lies on both as they are drawn,
// short of their end notches: a child never waits for a guide that has gone out of sight, nor aims with one that
// stops short of the food. The aiming ring keeps to the crossing and glows just while a tap would cut.
TEST_F(Gantrel, TheCuttingGuidesStayInSightAndCrossWhereverTheFoodCanBe) {
  constexpr int kUpDownSweep = 64;       // frames for the up-and-down guide to swing there and back
  constexpr int kAcrossSweep = 128;      // and for the sideways one
  constexpr double kNearTheMiddle = 12;  // the up-and-down guide moves up to 22 units a frame
  constexpr double kBelowTheButtons = 120;
  constexpr double kNotch = 26;
  openAt("gantrel", 10, 3);
  for (const int shown : {3, 4}) {
    ASSERT_EQ(step(), shown);
    const Clip& board = main().child("stepMC");
    Rect reach;  // where the food's target can lie: round every place it rolls to
    bool first = true;
    for (const auto& child : board.children()) {
      if (!dynamic_cast<const FlyPoint*>(child.get())) continue;
      const Point middle = board.toStage({child->x(), child->y()});
      const Rect target{middle.x - CrosshairStep::kTargetWidth / 2, middle.y - CrosshairStep::kTargetHeight / 2,
                        CrosshairStep::kTargetWidth, CrosshairStep::kTargetHeight};
      reach = first ? target : reach.united(target);
      first = false;
    }
    ASSERT_FALSE(first) << "step " << shown << " has places for the food to roll to";
    int crossingsOnTheFood = 0;
    const auto inSight = [&](const char* sweeping) {
      const Clip& across = board.child("lineH");
      const Clip& upDown = board.child("lineV");
      const Point crossing = board.toStage({across.x(), upDown.y()});
      for (const Rect& guide : {across.stageBounds(), upDown.stageBounds()}) {
        EXPECT_TRUE(guide.x >= 0 && guide.right() <= kStageWidth && guide.y >= kBelowTheButtons &&
                    guide.bottom() <= kStageHeight)
            << "step " << shown << ", " << sweeping << ": a guide leaves the screen at " << guide.x << ", " << guide.y;
      }
      // Wherever the guides cross, a tap that misses brings the knife down on the board, not on the worktop.
      EXPECT_TRUE(board.child("chopping").hitsShape(crossing))
          << "step " << shown << ", " << sweeping << ": the guides cross off the board at " << crossing.x << ", "
          << crossing.y;
      // The aiming ring rides on the crossing, and glows just while a tap there would cut.
      const Clip& sight = board.child("sight");
      const Clip& food = board.child("prod");
      if (sight.visible()) {
        EXPECT_EQ((Point{sight.x(), sight.y()}), (Point{std::trunc(across.x()), std::trunc(upDown.y())}))
            << "step " << shown << ", " << sweeping << ": the aiming ring is off the crossing";
        const bool onTheFood =
            std::trunc(across.x()) >= food.x() && std::trunc(across.x()) <= food.x() + CrosshairStep::kTargetWidth &&
            std::trunc(upDown.y()) >= food.y() && std::trunc(upDown.y()) <= food.y() + CrosshairStep::kTargetHeight;
        EXPECT_EQ(sight.child("ready").visible(), onTheFood)
            << "step " << shown << ", " << sweeping
            << ": the ring glows when a tap would not cut, or not when it would";
      }
      if (!reach.contains(crossing)) return;
      ++crossingsOnTheFood;
      const Rect upright = across.stageBounds();
      const Rect level = upDown.stageBounds();
      EXPECT_TRUE(crossing.y >= upright.y + kNotch && crossing.y <= upright.bottom() - kNotch &&
                  crossing.x >= level.x + kNotch && crossing.x <= level.right() - kNotch)
          << "step " << shown << ", " << sweeping << ": a guide stops short of the crossing at " << crossing.x << ", "
          << crossing.y;
    };
    const auto acrossTheMiddle = [&] {
      return std::abs(board.toStage({0, board.child("lineV").y()}).y - (reach.y + reach.height / 2)) < kNearTheMiddle;
    };
    for (int i = 0; i < kUpDownSweep || (i < 2 * kUpDownSweep && !acrossTheMiddle()); ++i) {
      inSight("up and down");
      player.wait(1);
    }
    // A tap on the board's near corner, clear of the ingredient's places, holds the up-and-down guide across the
    // board's middle and frees the sideways one to sweep along it.
    player.tap(board.toStage({300, 640}));
    for (int i = 0; i < kAcrossSweep + 20; ++i) {
      inSight("sideways");
      player.wait(1);
    }
    EXPECT_GT(crossingsOnTheFood, 0) << "step " << shown << ": the guides sweep over where the food can be";
    if (shown == 3) press(main().child("btnSkip"));
    player.wait(6);
  }
}

// A tap while the guides cross off the food cuts nothing and shows so without words: the knife comes down on the
// bare board where they cross and bounces off it. A tap that cuts brings only the food's own knife down.
TEST_F(Gantrel, AMissedCutBringsTheKnifeDownOnTheBareBoardAndCutsNothing) {
  constexpr int kRingSettled = 20;  // ticks for the ring of the step's start to come to rest
  constexpr int kBounceSeen = 12;   // ticks of the knife's strike and bounce kept on the contact sheet
  constexpr int kCutWithin = 900;   // ticks in which a child who copies the hand cuts once
  Sheets sheets("gantrel_miss", player);
  openAt("gantrel", 10, 3);
  Clip& board = main().child("stepMC");
  Clip& ingredient = board.child("prod");
  player.wait(kRingSettled);
  // The sideways guide is held at the far left of its sweep, clear of every place the food rolls to.
  player.tap(board.toStage({300, 640}));
  const Clip* miss = board.find("hitDot.miss");
  ASSERT_NE(miss, nullptr);
  EXPECT_TRUE(miss->visible()) << "the knife strikes the board";
  EXPECT_EQ(ingredient.currentFrame(), 1) << "nothing is cut";
  EXPECT_EQ(bar().currentStep(), 0);
  for (int tick = 0; tick < kBounceSeen; tick += 2) {
    sheets.look("miss");
    player.wait(2);
  }
  for (int i = 0; i < kCutWithin && ingredient.currentFrame() == 1; ++i) skill::cutWhereTheLinesCross(player, board);
  ASSERT_EQ(ingredient.currentFrame(), 2) << "the next taps cut";
  miss = board.find("hitDot.miss");
  EXPECT_TRUE(miss == nullptr || !miss->visible()) << "a cut brings no knife down on the board";
  sheets.look("cut");
  sheets.keep(3);
}

TEST_F(Gantrel, SkipLeadsThroughToTheFinaleAndLeavingStopsTheMusic) {
  open(10);
  const auto sounding = [this] { return std::ranges::count(machine.audio().playing(), "BgMusicGNT") > 0; };
  Clip& music = main().child("btnMus");
  press(music);
  press(music);
  EXPECT_TRUE(sounding());
  for (int skips = 1; skips < kFinale; ++skips) {
    player.wait(6);
    press(main().child("btnSkip"));
    EXPECT_EQ(step(), skips + 1);
  }
  EXPECT_EQ(main().find("btnSkip"), nullptr) << "the finale has nothing left to skip";
  player.wait(6);
  press(main().child("btnReplay"));
  EXPECT_FALSE(sounding());
}

}  // namespace
}  // namespace ladle

namespace ladle {
namespace {

using GantrelWithAdverts = BonusGameWithAdverts;

TEST_F(GantrelWithAdverts, ResumedBeforeTheGratingItAsksForTheAdvertOnlyWhenTheGratingBegins) {
  platform().stores().open("gantrel").setNumber("level", 6);
  openPastTheAdverts(10);
  ASSERT_EQ(step(), 6);
  EXPECT_FALSE(gameMain().preloaderActive()) << "no advert for a resumed step before the seventh";
  skipIntoTheAdvertedStep();
}

}  // namespace
}  // namespace ladle

namespace ladle {
namespace {

// On the real boards a child who taps only as the hand's finger goes down cuts the tomato and then the salami
// through, with at most the step's first tap spent holding the far guide, and never waits long for the hand.
TEST_F(Gantrel, CopyingTheHandAloneCutsTheTomatoAndTheSalamiThrough) {
  constexpr int kLongestWait = 600;
  openAt("gantrel", 10, 3);
  for (const int shown : {3, 4}) {
    ASSERT_EQ(step(), shown);
    int taps = 0;
    int waited = 0;
    int longest = 0;
    while (!menu() && waited <= kLongestWait) {
      const Clip* hand = main().find("stepMC.tip");
      if (hand && hand->visible() && hand->currentFrame() == hand->labelFrame("down")) {
        player.tap(main().child("stepMC").toStage(hand->position()));
        ++taps;
        longest = std::max(longest, waited);
        waited = 0;
      }
      player.wait(1);
      ++waited;
    }
    ASSERT_NE(menu(), nullptr) << "step " << shown << ": the hand came within " << kLongestWait << " frames";
    EXPECT_LE(taps, CrosshairStep::kTicks + 1) << "step " << shown;
    player.waitUntil(menuUp);
    press(*menu()->find("innerMenu.menu.btnNext"));
    player.playUntil([] { return menu() == nullptr; });
  }
}

}  // namespace
}  // namespace ladle
