#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bonus/pavolen/halving_step.h"
#include "bonus/pavolen/stoning_step.h"
#include "contact_sheet.h"
#include "display/library/library.h"
#include "display/runtime.h"
#include "framework/bus.h"
#include "play_of.h"
#include "support/on_display.h"

namespace ladle {
namespace {

/// The ice cream's stoning step on a dish of its own: a cherry comes on frames 1 to 9, rolls on 10 and is stoned on
/// 11 to 14, with a skewer whose jab lasts five frames, and a bowl that shows one more cherry a frame.
/// Its halving step on a board of its own: two cherries, the first upright and the second lying, then
/// none, and two frames to finish; a knife whose stab lasts five frames, and the two buttons.
const std::map<std::string, std::string> kFiles{{"steps.yaml", R"(
mark: {frames: 2, rests: true, layers: []}
knife: {frames: 6, rests: true, layers: [{use: mark, name: trg}]}
cherry: {layers: [{zone: [20, 20]}]}
button: {button: true, layers: [{zone: [80, 80]}]}
halving:
  frames: 5
  rests: true
  layers:
    - {use: cherry, name: kk, at: [600, 400], frames: 1}
    - {use: cherry, name: kk, at: [800, 400], rot: 90, frames: 2}
    - {use: cherry, name: kk, at: [700, -400], frames: 3-}
    - {use: knife, name: knf, at: [600, 300]}
    - {use: button, name: btnCCW, at: [100, 600]}
    - {use: button, name: btnCW, at: [1100, 600]}
    - {use: hand, name: hdWait, at: [1100, 600], hidden: true}
    - {use: hand, name: hdCW, at: [1100, 600], hidden: true}
    - {use: hand, name: hdCCW, at: [100, 600], hidden: true}
hand: {frames: 30, labels: {down: 10, lifted: 26}, layers: []}
halving_in_reach:
  layers:
    - {use: cherry, name: kk, at: [600, 400]}
    - {zone: [500, 350, 200, 100], name: reach}
    - {use: knife, name: knf, at: [600, 380]}
kept: {frames: 6, rests: true, layers: []}
stoning:
  frames: 14
  rests: true
  layers:
    - {use: kept, name: stoned}
    - {use: mark, name: aim, frames: 10}
    - {use: cherry, name: cherry, frames: 10}
    - {use: knife, name: stick, frames: 1-10}
    - {use: hand, name: hd, frames: 9-10, hidden: true}
holder:
  params: {step: halving}
  layers: [{use: $step, name: stepMC}]
)"}};

struct PavolenStep : testing::Test {
  explicit PavolenStep(const std::string& step) {
    game.bus().add(GameType::PROGRESS_STEP, hooks, [this](const BusEvent&) { ++ticks; });
    game.bus().add(GameType::MENU_CHANGE, hooks, [this](const BusEvent& event) { ends += "end" + event.dataType; });
    main = &stage().add(createSymbol(Seed("holder", {{"step", step}})));
  }
  Clip& board() { return main->child("stepMC"); }

  const TestAssets assets{kFiles};
  OnDisplay display{assets.options()};
  PlayOf game{"pavolen"};
  Hooks hooks;
  Clip* main = nullptr;
  int ticks = 0;
  std::string ends;
};

struct Stoning : PavolenStep {
  Stoning() : PavolenStep("stoning") { step.play(*main); }
  /// Ticks until the cherry rolls in or out of the skewer's reach.
  void rollUntil(bool inReach) {
    for (int tick = 0; tick < 400 && reaches() != inReach; ++tick) display.runner.tick(1);
  }
  bool reaches() const {
    return step.position() <= StoningStep::kHitsAfter || step.position() >= StoningStep::kHitsFrom;
  }
  Clip& hint() { return board().child("hd"); }
  StoningStep step{game};
};

TEST_F(Stoning, TheCherryRollsClockwiseFromTheSkewersPoint) {
  EXPECT_EQ(step.pointAt(0), (Point{-20, 25}));
  EXPECT_EQ(step.pointAt(90), (Point{-152, 72})) << "a quarter on, nearer the child: the dish is seen from above it";
  EXPECT_EQ(step.pointAt(359), (Point{-20, 25}));
  display.runner.tick(9);
  ASSERT_EQ(board().currentFrame(), StoningStep::kCirclingFrame);
  display.runner.tick(1);
  EXPECT_EQ(board().child("cherry").position(), step.pointAt(step.position()));
}

TEST_F(Stoning, AJabCountsOnlyAfterTheLockAndWithTheCherryAtThePoint) {
  display.runner.tick(10);
  ASSERT_TRUE(reaches()) << "the first cherry comes at the point";
  display.tap({20, 20});
  EXPECT_EQ(board().child("stick").currentFrame(), 1) << "presses wait while the cherry settles";
  EXPECT_EQ(ticks, 0);
  display.runner.tick(StoningStep::kLock);
  rollUntil(false);
  display.tap({20, 20});
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(board().child("stick").currentFrame(), 2) << "a jab into the air";
  display.tap({20, 20});
  EXPECT_EQ(std::ranges::count(display.machine.audio().played, "Sfx_drag"), 1) << "the jab runs: no second press";
  display.runner.tick(6);
  rollUntil(true);
  EXPECT_TRUE(hint().visible()) << "the hand shows while a jab would stone it";
  display.tap({20, 20});
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(board().currentFrame(), StoningStep::kCirclingFrame + 1);
  EXPECT_EQ(std::ranges::count(display.machine.audio().played, "Sfx_polish1"), 1);
  display.runner.tick(4);
  EXPECT_EQ(board().currentFrame(), 1) << "the next cherry";
}

TEST_F(Stoning, TheHandStopsShowingAfterTheThirdCherryAndTheFifthEndsTheStep) {
  for (int cherry = 1; cherry <= StoningStep::kCherries; ++cherry) {
    display.runner.tick(20);
    EXPECT_EQ(board().child("stoned").currentFrame(), cherry) << "the bowl keeps each cherry stoned before";
    rollUntil(false);
    EXPECT_EQ(board().child("aim").currentFrame(), 1) << "the target is dark while the cherry is away from it";
    rollUntil(true);
    EXPECT_EQ(hint().visible(), cherry <= 3) << "cherry " << cherry;
    EXPECT_EQ(board().child("aim").currentFrame(), 2) << "the target lights for every cherry, hand or no hand";
    display.tap({20, 20});
  }
  EXPECT_EQ(ticks, StoningStep::kCherries);
  EXPECT_EQ(board().currentFrame(), StoningStep::kCirclingFrame + 1);
  display.runner.tick(3);
  EXPECT_TRUE(ends.empty()) << "the last cherry is stoned to the end of the clip";
  display.runner.tick(1);
  EXPECT_EQ(board().currentFrame(), 14) << "and not sent back to frame 1";
  EXPECT_EQ(board().child("stoned").currentFrame(), StoningStep::kCherries + 1) << "the last one lands with the rest";
  EXPECT_EQ(ends, "end");
  step.dispose();
}

struct Halving : PavolenStep {
  Halving() : PavolenStep("halving") { step.play(*main); }
  Clip& knife() { return board().child("knf"); }
  /// Holds the knife over the cherry at `degrees`, lets one tick judge it, and holds it there again.
  void holdKnifeOverCherry(double degrees) {
    const Point cherry = board().child("kk").position();
    knife().setPosition({cherry.x + 10, cherry.y - 10});
    knife().setRotation(degrees - 1);
    display.runner.tick(1);
    knife().setPosition({cherry.x + 10, cherry.y - 10});
  }
  void stab() { display.tap({1100, 600}); }

  HalvingStep step{game};
};

TEST(HalvingKnife, LiesAlongAnUprightCherryUprightAndAlongALyingOneLevel) {
  struct Case {
    int knife, cherry;
    bool along;
    int snapped;
  };
  for (const Case& c :
       {Case{80, 0, true, 90}, Case{70, 0, false, 70}, Case{-105, 9, true, -90}, Case{-74, 0, false, -74},
        Case{155, 90, true, 180}, Case{150, -90, true, 180}, Case{-160, 90, false, -160}, Case{-165, 90, true, 180},
        Case{-15, 10, true, 0}, Case{16, 90, false, 16}}) {
    EXPECT_EQ(HalvingStep::alongCherry(c.knife, c.cherry), c.along) << c.knife << " over " << c.cherry;
    if (c.along) {
      EXPECT_EQ(HalvingStep::snapped(c.knife, c.cherry), c.snapped) << c.knife << " over " << c.cherry;
    }
  }
}

TEST(HalvingKnife, ComesIntoLineSoonerWhenTurnedByTapsThanByItsDriftAlone) {
  struct Case {
    int knife, cherry, firstTap, tapEvery;
    int ticks;
  };
  // Drifting a degree a tick, a knife just past the line must go round to the cherry's other line; a tap every 30
  // ticks, from tick 12, turns it 15 degrees more each time. In line already, it needs none.
  for (const Case& c : {Case{40, 0, 0, 0, 35}, Case{40, 0, 12, 30, 20}, Case{106, 0, 0, 0, 149},
                        Case{106, 0, 12, 30, 102}, Case{20, 90, 0, 0, 130}, Case{90, 0, 12, 30, 0}}) {
    EXPECT_EQ(HalvingStep::ticksIntoLine(c.knife, c.cherry, c.firstTap, c.tapEvery), c.ticks)
        << c.knife << " over " << c.cherry << (c.tapEvery ? ", tapped" : ", drifting");
  }
}

TEST_F(Halving, AStabAlongTheLineHalvesTheCherryAndSnapsTheKnifeToIt) {
  holdKnifeOverCherry(70);
  EXPECT_EQ(knife().child("trg").currentFrame(), 1) << "too far from upright";
  stab();
  EXPECT_EQ(ticks, 0) << "a miss";
  EXPECT_EQ(knife().currentFrame(), 2) << "but the knife stabs all the same";
  display.runner.tick(10);
  holdKnifeOverCherry(80);
  EXPECT_EQ(knife().child("trg").currentFrame(), 2);
  stab();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(board().currentFrame(), 2) << "the next cherry";
  EXPECT_EQ(knife().rotation(), 90);
  EXPECT_EQ(knife().position(), (Point{600, 400})) << "on the cherry it halved";
  EXPECT_EQ(std::ranges::count(display.machine.audio().played, "Sfx_bowlCap"), 1);
}

TEST_F(Halving, AHitKnifeIsSeenToSlideOntoTheCherryRatherThanJump) {
  holdKnifeOverCherry(80);
  const Pose before = knife().pose();
  stab();
  ASSERT_EQ(ticks, 1);
  EXPECT_EQ(knife().shownPose().x, before.x) << "drawn where it was";
  EXPECT_EQ(knife().shownPose().y, before.y);
  EXPECT_EQ(knife().shownPose().rotation, before.rotation);
  display.runner.tick(2);
  EXPECT_NE(knife().shownPose().x, before.x) << "on its way";
  EXPECT_NE(knife().shownPose().x, 600);
  display.runner.tick(2);
  EXPECT_EQ(knife().shownPose().x, 600) << "on the cherry";
  EXPECT_EQ(knife().shownPose().y, 400);
  EXPECT_EQ(knife().shownPose().rotation, 90);
}

TEST_F(Halving, ASecondStabWhileTheFirstRunsIsIgnored) {
  holdKnifeOverCherry(90);
  stab();
  ASSERT_EQ(ticks, 1);
  // The mark still glows from the cherry just halved, and the next one lies under a knife turned the wrong way.
  board().child("kk").setPosition({600, 400});
  stab();
  EXPECT_EQ(ticks, 1) << "the stab that followed a hit does not halve the next cherry";
  EXPECT_EQ(board().currentFrame(), 2);
}

TEST_F(Halving, TheKnifeHomesOnTheCherryAndTurnsByItselfAndByTheButton) {
  display.runner.tick(40);
  const Point cherry = board().child("kk").position();
  EXPECT_LT(std::abs(knife().x() - cherry.x) + std::abs(knife().y() - cherry.y), 60) << "drawn to the cherry";
  EXPECT_EQ(knife().rotation(), 40) << "a degree a tick";
  display.tap({100, 600});
  EXPECT_EQ(knife().rotation(), 55);
  knife().setRotation(175);
  display.runner.tick(1);
  display.tap({100, 600});
  EXPECT_EQ(knife().rotation(), -169) << "turns are read from -180 to 180";
}

TEST_F(Halving, OneHandAtMostShowsWhatToPressNext) {
  struct Case {
    double degrees;
    bool over;
    bool stab, turn, wait;
  };
  // At 104 the knife is turning out of line before a copied tap could come, and a turn would only take it further: the
  // hand waits. At 70 it drifts into line before a copied tap could turn it: the hand waits. At 40 tapping brings it
  // into line sooner than its drift (over the cherry too: the test below starts there). The turn hand, once begun,
  // stays, so the one case that brings it comes last.
  for (const Case& c : {Case{90, false, false, false, true}, Case{70, false, false, false, true},
                        Case{104, true, false, false, true}, Case{40, false, false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.degrees) + (c.over ? " over the cherry" : " away from it"));
    if (c.over) {
      holdKnifeOverCherry(c.degrees);
    } else {
      knife().setPosition({200, 100});
      knife().setRotation(c.degrees - 1);
      display.runner.tick(1);
    }
    EXPECT_EQ(board().child("hdCW").visible(), c.stab);
    EXPECT_EQ(board().child("hdCCW").visible(), c.turn);
    EXPECT_EQ(board().child("hdWait").visible(), c.wait) << "the hand waits over the stab button, not pressing";
  }
}

TEST_F(Halving, OnceTheTurnHandHasBegunItStaysUntilTheKnifeLiesAlong) {
  holdKnifeOverCherry(40);
  const Clip& turnHand = board().child("hdCCW");
  ASSERT_TRUE(turnHand.visible()) << "the knife lies at the wrong angle over the cherry";
  knife().setPosition({200, 100});
  display.runner.tick(1);
  EXPECT_TRUE(turnHand.visible()) << "away from the cherry, the hand that has begun to turn the knife stays";
  EXPECT_FALSE(board().child("hdWait").visible());
  holdKnifeOverCherry(90);
  EXPECT_FALSE(turnHand.visible()) << "in line, the turn hand has gone";
}

TEST_F(Halving, TheStabHandStartsSoThatItsFingerComesDownAsTheKnifeGlows) {
  // At 70 degrees over the cherry the knife turns into line by itself a few ticks on.
  holdKnifeOverCherry(70);
  const Clip& hand = board().child("hdCW");
  ASSERT_TRUE(hand.visible()) << "tapping ahead of the glow";
  EXPECT_FALSE(board().child("hdWait").visible());
  EXPECT_EQ(knife().child("trg").currentFrame(), 1);
  display.runner.tick(hand.labelFrame("down") - hand.currentFrame());
  EXPECT_EQ(knife().child("trg").currentFrame(), 2) << "the finger comes down as the knife glows";
  EXPECT_TRUE(hand.visible());
  stab();
  EXPECT_EQ(ticks, 1);
}

TEST_F(Halving, WithNoCherryLeftTheClipPlaysToItsEndAndTheStepEndsOnce) {
  holdKnifeOverCherry(90);
  stab();
  display.runner.tick(10);
  holdKnifeOverCherry(0);
  stab();
  ASSERT_EQ(ticks, HalvingStep::kTicks - 5) << "the fixture has two cherries";
  display.runner.tick(8);
  stab();
  EXPECT_EQ(knife().currentFrame(), 1) << "nothing left to stab";
  EXPECT_EQ(ends, "end") << "without filling the bar";
  display.runner.tick(10);
  EXPECT_EQ(ends, "end");
  step.dispose();
}

/// A knife with an unseen space to wander in, round its one cherry.
struct HalvingInReach : PavolenStep {
  HalvingInReach() : PavolenStep("halving_in_reach") { step.play(*main); }
  HalvingStep step{game};
};

TEST_F(HalvingInReach, TheKnifeWandersOnlyInsideItsSpace) {
  Clip& knife = board().child("knf");
  const Rect reach = board().child("reach").bounds();
  knife.setPosition({1000, 100});
  display.runner.tick(1);
  EXPECT_EQ(knife.position(), (Point{reach.right(), reach.y})) << "brought back to the nearest corner";
  for (int tick = 0; tick < 300; ++tick) {
    display.runner.tick(1);
    ASSERT_TRUE(reach.grown(0.5).contains(knife.position())) << "tick " << tick;
  }
  step.dispose();
}

/// The cherry ice cream's own steps on their own clips, placed where the main clip places them, played as a child
/// plays them: by looking at the picture and pressing.
struct PavolenClips : testing::Test {
  PavolenClips() {
    game.bus().add(GameType::PROGRESS_STEP, hooks, [this](const BusEvent&) { ++ticks; });
    game.bus().add(GameType::MENU_CHANGE, hooks, [this](const BusEvent&) { ++ends; });
  }
  /// Shows the step clip `step` as the child `stepMC` of a bare main clip, about the middle of the screen.
  void show(const std::string& step) {
    main = &stage().make<Clip>("bonus/gantrel_Main");
    Clip& clip = main->make<Clip>("bonus/pavolen/" + step);
    clip.setName("stepMC");
    clip.setPosition(kMiddle);
  }
  Clip& stepClip() { return main->child("stepMC"); }
  void shoot(const std::string& caption) { sheet.add(display.program.snapshot(), caption); }
  void saveSheet(const std::string& name) {
    if (const char* folder = std::getenv("LADLE_SHEETS")) sheet.save(std::filesystem::path(folder) / name, 4);
  }

  static constexpr Point kMiddle{640, 360};
  static constexpr int kPatience = 3000;  // ticks, 100 s

  OnDisplay display;
  PlayOf game{"pavolen"};
  Hooks hooks;
  Clip* main = nullptr;
  ContactSheet sheet;
  int ticks = 0;
  int ends = 0;
};

TEST_F(PavolenClips, IsStoningWonByJabbingWhenTheHandShows) {
  show("step1");
  StoningStep step(game);
  step.play(*main);
  shoot("a cherry comes");
  display.runner.tick(5);
  shoot("it hops into the dish");
  int lastTicks = 0;
  for (int tick = 0; tick < kPatience && ends == 0; ++tick) {
    display.runner.tick(1);
    const Clip* hint = stepClip().find("hd");
    const bool inReach = step.position() <= StoningStep::kHitsAfter || step.position() >= StoningStep::kHitsFrom;
    // The hand shows for the first three; after that the child jabs as the cherry passes the ring.
    if (stepClip().currentFrame() != StoningStep::kCirclingFrame || !(ticks < 3 ? hint && hint->visible() : inReach)) {
      continue;
    }
    if (ticks == 0) shoot("the hand says: jab now");
    display.tap({200, 650});
    if (ticks > lastTicks && ticks <= 2) {
      display.runner.tick(3);
      shoot("the skewer goes through");
      display.runner.tick(5);
      shoot("the stone flies to the saucer");
    }
    lastTicks = ticks;
  }
  EXPECT_EQ(ticks, StoningStep::kCherries);
  EXPECT_EQ(ends, 1);
  shoot("five stoned");
  saveSheet("pavolen_step1.png");
}

TEST_F(PavolenClips, IsHalvingWonByStabbingWhenTheKnifeGlows) {
  show("step3");
  HalvingStep step(game);
  step.play(*main);
  shoot("the first cherry and the knife");
  for (int tick = 0; tick < kPatience && ends == 0; ++tick) {
    display.runner.tick(1);
    // The knife is put away once the last cherry is halved, so it is looked for afresh each tick.
    const Clip* knife = stepClip().find("knf");
    const Clip* glow = knife ? knife->find("trg") : nullptr;
    const Clip* stab = stepClip().find("btnCW");
    if (!stab || !glow || glow->currentFrame() != 2 || knife->currentFrame() != 1) continue;
    if (ticks < 2) shoot("it glows along the line");
    display.tap(stab->toStage({}));
    if (ticks <= 2) {
      display.runner.tick(4);
      shoot("halved");
    }
  }
  EXPECT_EQ(ticks, HalvingStep::kTicks);
  EXPECT_EQ(ends, 1);
  shoot("all in the bowl");
  saveSheet("pavolen_step3.png");
}

TEST_F(PavolenClips, TheHalvingKnifeTurnsByItsButton) {
  show("step3");
  HalvingStep step(game);
  step.play(*main);
  Clip& knife = stepClip().child("knf");
  const double before = knife.rotation();
  display.tap(stepClip().child("btnCCW").toStage({}));
  EXPECT_EQ(knife.rotation(), before + HalvingStep::kTurn);
}

}  // namespace
}  // namespace ladle
