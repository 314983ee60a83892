#include <array>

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
  store().setNumber("level", 10);
  open(10);
  EXPECT_EQ(step(), 10) << "the pizza is on the table, as it was left";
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

// Over whole sweeps of each line, on the tomato's board and then the salami's, the point where the lines cross is on
// the screen below the buttons, and it lies on both lines as they are drawn, short of their faded ends: a child
// never waits for a line that has gone out of sight.
TEST_F(Gantrel, TheCuttingLinesStayInSightAndCrossAllAlongTheirSweeps) {
  constexpr int kUpDownSweep = 64;   // frames for the up-and-down line to swing there and back
  constexpr int kAcrossSweep = 128;  // and for the sideways one
  constexpr double kBelowTheButtons = 120;
  constexpr double kFadedEnd = 36;
  store().setNumber("level", 3);
  open(10);
  for (const int shown : {3, 4}) {
    ASSERT_EQ(step(), shown);
    const Clip& board = main().child("stepMC");
    const auto inSight = [&](const char* sweeping) {
      const Clip& across = board.child("lineH");
      const Clip& upDown = board.child("lineV");
      const Point crossing = board.toStage({across.x(), upDown.y()});
      const Rect upright = across.stageBounds();
      const Rect level = upDown.stageBounds();
      EXPECT_TRUE(crossing.x >= 0 && crossing.x <= kStageWidth && crossing.y >= kBelowTheButtons &&
                  crossing.y <= kStageHeight)
          << "step " << shown << ", " << sweeping << ": the crossing is off the screen at " << crossing.x << ", "
          << crossing.y;
      EXPECT_TRUE(crossing.y >= upright.y + kFadedEnd && crossing.y <= upright.bottom() - kFadedEnd &&
                  crossing.x >= level.x + kFadedEnd && crossing.x <= level.right() - kFadedEnd)
          << "step " << shown << ", " << sweeping << ": a line stops short of the crossing at " << crossing.x << ", "
          << crossing.y;
    };
    for (int i = 0; i < kUpDownSweep; ++i) {
      inSight("up and down");
      player.wait(1);
    }
    // A tap on the board's near corner, clear of the ingredient's places, frees the sideways line.
    player.tap(board.toStage({300, 640}));
    for (int i = 0; i < kAcrossSweep + 20; ++i) {
      inSight("sideways");
      player.wait(1);
    }
    if (shown == 3) press(main().child("btnSkip"));
    player.wait(6);
  }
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
