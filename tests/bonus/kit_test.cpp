/*
 * Tests what the bonus games share, on tiny YAML clips driven by simulated touch and frame ticks:
 * the gather driver, sounds and music, drop catching, timeline steps, dragging to a target, and
 * resuming at a saved step. Two fixtures set up a gather clip and a whole resuming game; the other
 * tests build what they need on the spot. Gathering and catching are judged by the progress and
 * menu events on the game's bus, the sound tests by what the audio has played, and resuming by the
 * stored level and the frame of the main clip.
 */
#include <map>
#include <string>
#include <tuple>

#include "bonus/kit/base_gather_step.h"
#include "bonus/kit/blank_arrow.h"
#include "bonus/kit/bonus_entry.h"
#include "bonus/kit/common_steps.h"
#include "bonus/kit/drop_catch_step.h"
#include "bonus/kit/fetch_good_help.h"
#include "bonus/kit/sound_attacher.h"
#include "bonus/kit/sound_manager.h"
#include "bonus/kit/timeline_step.h"
#include "display/library/library.h"
#include "framework/arrow.h"
#include "framework/bus.h"
#include "framework/progress_bar.h"
#include "platform/stores.h"
#include "play_of.h"
#include "support/on_display.h"

namespace ladle {
namespace {

/// A gather clip: frame 1 asks for m1; a stop on frame 3 for m2, with unlabelled frames after it; an arrow stop on
/// 8; a dotted path on 10; the end on 14.
const std::map<std::string, std::string> kFiles{{"gather.yaml", R"(
item: {layers: [{zone: [80, 80]}]}
point: {layers: [{zone: [90, 90]}]}
arrow: {layers: [{zone: [100, 100]}]}
task: {frames: 4, once: true, layers: [{name: ts_mc, length: 3, rests: true, layers: []}]}
path:
  layers:
    - {use: point, name: point_0, at: [200, 600]}
    - {use: point, name: point_1, at: [400, 600]}
    - {use: point, name: point_2, at: [600, 600]}
    - {use: point, name: point_3, at: [800, 600]}
gather:
  frames: 14
  rests: true
  labels: {m: 3, go: 5, w47: 6, mm: 8, ok: 9, mp: 10, end: 11}
  layers:
    - {use: task, name: IndexBox}
    - {zone: [1000, 300, 200, 200], name: bowl}
    - {use: item, name: m1, at: [100, 100], frames: 1}
    - {use: item, name: m2, at: [300, 100], frames: 1-3}
    - {use: item, name: m3, at: [500, 100], frames: 1-4}
    - {use: arrow, name: ar, at: [640, 400], frames: 8}
    - {use: path, name: cut, frames: 10}
)"}};

struct Gather : testing::Test {
  // The clip is built by its member initialiser, before this body binds the classes. That suffices
  // because the arrow and the points stand on frames 8 and 10, which are reached later. The
  // listeners go in before playSuper so that they hear whatever it sends.
  Gather() {
    library().bind<CutPoint>("point");
    library().bind<BlankArrow>("arrow");
    game.bus().add(GameType::PROGRESS_STEP, hooks, [this](const BusEvent&) { ++ticks; });
    game.bus().add(GameType::MENU_CHANGE, hooks, [this](const BusEvent& event) { ends += event.dataType; });
    driver.playSuper(clip, 1);
  }
  void drag(Point from, Point to) {
    display.runner.press(from.x, from.y);
    display.runner.move(to.x, to.y);
    display.runner.release(to.x, to.y);
    display.runner.tick(1);
  }
  // Moves in strides of 40 at the height of the end point, short enough to touch every 90-wide
  // point on the way: from 200 they fall on 200, 240 and so on to 800. It works from left to
  // right; with the start to the right of the end no move is sent.
  void swipe(Point from, Point to) {
    display.runner.press(from.x, from.y);
    for (double x = from.x; x <= to.x; x += 40) display.runner.move(x, to.y);
    display.runner.release(to.x, to.y);
  }
  int frame() const { return clip.currentFrame(); }

  // Each of these relies on those above: display takes its options from assets, the gather symbol
  // comes from those files, and driver is built on game.
  const TestAssets assets{kFiles};
  OnDisplay display{assets.options()};
  PlayOf game{"pavolen"};
  Clip& clip = stage().add(createSymbol("gather"));
  BaseGatherStep driver{game};
  Hooks hooks;
  int ticks = 0;
  std::string ends;
};

TEST_F(Gather, PlaysFromActionToActionAndEndsOnceWithAFullBar) {
  EXPECT_EQ(driver.productNeedNow(), 1);
  drag({100, 100}, {40, 40});
  display.runner.tick(5);
  EXPECT_EQ(frame(), 1) << "a drop beside the bowl changes nothing";
  EXPECT_TRUE(clip.child("m1").visible());
  // (1100, 400) is the middle of the bowl, a 200 x 200 zone that starts at (1000, 300).
  drag({100, 100}, {1100, 400});
  display.runner.tick(5);
  EXPECT_EQ(frame(), 3);
  EXPECT_EQ(driver.productNeedNow(), 2);
  EXPECT_EQ(clip.child("IndexBox.ts_mc").currentFrame(), 2) << "the task box shows the product asked for";
  drag({300, 100}, {1100, 400});
  display.runner.tick(5);
  EXPECT_EQ(frame(), 4) << "an unlabelled frame after a stop stops again";
  // From frame 4 the clip runs through the labels on 5 and 6 and the unlabelled frame 7 to the
  // arrow stop on 8. Frame 4 stopped although it has no label, but once past go such a frame does
  // not.
  drag({500, 100}, {1100, 400});
  display.runner.tick(10);
  EXPECT_EQ(frame(), 8);
  EXPECT_EQ(clip.child("IndexBox").currentFrame(), 1) << "an arrow stop asks for no product";
  EXPECT_EQ(driver.productNeedNow(), 3);
  display.tap({640, 400});
  display.runner.tick(5);
  EXPECT_EQ(frame(), 10);
  // This swipe starts at point_1 and so misses point_0. The next one starts at 200 and passes all
  // four in order.
  swipe({400, 600}, {800, 600});
  display.runner.tick(3);
  EXPECT_EQ(frame(), 10) << "points passed out of order count nothing";
  swipe({200, 600}, {800, 600});
  display.runner.tick(10);
  EXPECT_EQ(frame(), 14);
  // Three products, the arrow and the path make five; the drop beside the bowl and the swipe out
  // of order add nothing.
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(ends, "add");
  // Disposing of a driver that has ended must not send a second menu event, which would turn ends
  // into "addadd".
  driver.dispose();
  EXPECT_EQ(ends, "add");
}

// The driver's own way on plays the clip on without a product or a tick of the bar.
TEST_F(Gather, ItsOwnWayOnOnlyPlaysTheClipOn) {
  display.runner.tick(5);
  ASSERT_EQ(frame(), 1);
  // This reaches the same stop on frame 3 as dropping m1 in the bowl does, but the bar must not
  // move.
  driver.animateNext();
  display.runner.tick(5);
  EXPECT_EQ(frame(), 3);
  EXPECT_EQ(ticks, 0);
}

TEST(SoundKit, GuardsEachEffectAndSwitchesTheMusic) {
  OnDisplay display;
  auto& audio = display.machine.audio();
  SoundManager& millory = SoundManager::INS(bonusRules("millory"));
  EXPECT_EQ(millory.effectName(35), "Sfx_foam");
  EXPECT_EQ(SoundManager::INS(bonusRules("gantrel")).effectName(35), "Sfx_foam2");
  // With a guard of 5, effect 47 sounds on frame 0, is held back on 1 to 4 and sounds again on 5:
  // twice in six frames. If the calls for 61 with a guard of 0 cleared it, 47 would sound six
  // times.
  for (int frame = 0; frame < 6; ++frame) {
    millory.sfx(47, 5);
    millory.sfx(61, 0);
    display.runner.tick(1);
  }
  EXPECT_EQ(std::ranges::count(audio.played, "Sfx_polish1"), 2) << "again only once the guard has run out";
  millory.setSfxEnabled(false);
  millory.sfx(0);
  EXPECT_EQ(std::ranges::count(audio.played, "Sfx_clix"), 0);

  const auto music = [&] { return std::ranges::count(audio.playing(), "Sfx_bgMusic"); };
  millory.setMusEnabled(true);
  EXPECT_EQ(music(), 0) << "nothing plays before the game has got its music ready";
  millory.start(true, true);
  millory.setMusEnabled(true);
  millory.setMusEnabled(true);
  // The list holds what is sounding now, so a single entry shows that switching on twice did not
  // lay a second copy over the first.
  EXPECT_EQ(music(), 1) << "switched on again, it starts afresh";
  millory.setMusEnabled(false);
  EXPECT_EQ(music(), 0);
}

TEST(SoundKit, CuesSoundOnTheirFramesAndLoopClipsStepWhileFullyShown) {
  const TestAssets assets(std::map<std::string, std::string>{{"cues.yaml", R"(
loop: {frames: 3, rests: true, labels: {w49: 2}, layers: []}
cued:
  frames: 4
  rests: true
  labels: {w47: 2, x: 3}
  layers: [{use: loop, name: sfxLoop1}]
)"}});
  OnDisplay display(assets.options());
  auto& audio = display.machine.audio();
  SoundManager& sounds = SoundManager::INS(bonusRules("millory"));
  Clip& clip = stage().add(createSymbol("cued"));
  Clip& loop = clip.child("sfxLoop1");
  SoundAttacher::SetSfxForMc(&clip, sounds, true);
  // No tick follows the jump, so the cue sounds from the frame change itself: w47 on frame 2 gives
  // the sound of effect 47.
  clip.gotoAndStop(2);
  EXPECT_EQ(std::ranges::count(audio.played, "Sfx_polish1"), 1);
  // The loop clip rests, so it does not advance by itself; the attacher steps it. Three ticks at
  // half alpha leave it on 1, one at full alpha takes it to the cue on 2, and two more lead over 3
  // back to 1.
  loop.setAlpha(0.5);
  display.runner.tick(3);
  EXPECT_EQ(loop.currentFrame(), 1) << "a faded loop clip waits";
  loop.setAlpha(1);
  display.runner.tick(1);
  EXPECT_EQ(loop.currentFrame(), 2);
  EXPECT_EQ(std::ranges::count(audio.played, "Sfx_polish3"), 1);
  display.runner.tick(2);
  EXPECT_EQ(loop.currentFrame(), 1) << "from its last frame it starts again";
}

const std::map<std::string, std::string> kStepFiles{{"steps.yaml", R"(
thing: {layers: [{zone: [80, 80]}]}
box: {frames: 4, rests: true, layers: []}
drop: {frames: 2, rests: true, layers: [{zone: [20, 20]}]}
holder:
  layers:
    - {use: catching, name: stepMC}
    - {use: box, name: rosv}
catching:
  layers:
    - {use: box, name: box, at: [0, 0]}
    - {use: drop, name: d1, at: [0, 100]}
    - {use: thing, name: hd}
played:
  frames: 3
  layers:
    - {use: thing, name: m1, at: [100, 100]}
    - {zone: [800, 300, 200, 200], name: bowl}
)"}};

TEST(DropCatching, ABoxKeepsItsBestCountAndEndsWhenFull) {
  const TestAssets assets(kStepFiles);
  OnDisplay display(assets.options());
  PlayOf game("pavolen");
  Hooks hooks;
  int ticks = 0;
  int ends = 0;
  game.bus().add(GameType::PROGRESS_STEP, hooks, [&](const BusEvent&) { ++ticks; });
  game.bus().add(GameType::MENU_CHANGE, hooks, [&](const BusEvent&) { ++ends; });
  Clip& main = stage().add(createSymbol("holder"));
  DropCatchStep step(game, 3);
  step.play(main);
  Clip& drop = main.child("stepMC.d1");
  // Until the drop is judged, the finger keeps the box under it, or well away from it.
  const auto nextDrop = [&](bool under) {
    // The limit keeps a drop that is never judged from hanging the test.
    for (int frame = 0; frame < 200; ++frame) {
      const double before = drop.y();
      display.runner.move(under ? drop.x() : drop.x() + 400, 0);
      display.runner.tick(1);
      // A falling drop's y grows, so a smaller y after a tick means that it was judged and put
      // back at the top.
      if (drop.y() < before) return;
    }
  };
  // The count goes 1, 2, back to 1 on the miss and up to 2 again. The bar follows the best count
  // so far, so the last catch here adds no tick; the third comes when the count first reaches 3.
  for (const auto& [under, count, bar] : {std::tuple{true, 1, 1}, {true, 2, 2}, {false, 1, 2}, {true, 2, 2}}) {
    nextDrop(under);
    EXPECT_EQ(step.count(), count);
    EXPECT_EQ(ticks, bar) << "a miss never takes a tick back";
  }
  EXPECT_EQ(ends, 0);
  nextDrop(true);
  EXPECT_EQ(ends, 1) << "the box is full";
  EXPECT_EQ(ticks, 3);
}

TEST(TimelineSteps, OnlyAPressThatChangedNothingSoundsItsRelease) {
  const TestAssets assets(kStepFiles);
  OnDisplay display(assets.options());
  auto& played = display.machine.audio().played;
  PlayOf game("gantrel");
  Clip& main = stage().add(create<Clip>(Seed("played")));
  Owned<Clip> shown = createSymbol("played");
  // The step looks for its clip under this name in main, so it is named before play is called.
  shown->setName("stepMC");
  Clip& stepClip = main.add(std::move(shown));
  TimelineStep step(game, 5);
  step.play(main);
  // (600, 600) lies clear of both m1 and the bowl, so this press leaves the clip as it was.
  display.tap({600, 600});
  EXPECT_EQ(played, (std::vector<std::string>{"Sfx_drag", "Sfx_drop"}));
  // Emptied before the press, so that the empty list expected below covers the press as well as
  // its release. Calling nextFrame between them plays the part of a press that moved the clip on.
  played.clear();
  display.runner.press(600, 600);
  stepClip.nextFrame();
  display.runner.release(600, 600);
  EXPECT_EQ(played, (std::vector<std::string>{}));
}

TEST(DragToTarget, AMilloryDropCountsOnlyWhileItsClipStandsStill) {
  const TestAssets assets(kStepFiles);
  OnDisplay display(assets.options());
  PlayOf game("millory");
  Clip& clip = stage().add(createSymbol("played"));
  auto drag = std::make_shared<FetchGoodHelp>(game);
  drag->setInit(clip.find("m1"), clip.find("bowl"), nullptr);
  // Set by hand to act as a clip in motion. The drop lands in the middle of the bowl and still has
  // to be refused.
  game.flaPlay = true;
  const auto dropOnTheBowl = [&] {
    display.runner.press(100, 100);
    display.runner.move(900, 400);
    display.runner.release(900, 400);
  };
  dropOnTheBowl();
  EXPECT_TRUE(clip.child("m1").visible());
  EXPECT_EQ(clip.child("m1").position(), (Point{100, 100})) << "back home, to be tried again";
  game.flaPlay = false;
  dropOnTheBowl();
  EXPECT_FALSE(clip.child("m1").visible());
  // An accepted drop sets the flag itself, so another one is refused until it is cleared.
  EXPECT_TRUE(game.flaPlay);
}

}  // namespace
}  // namespace ladle

namespace ladle {
namespace {

/// A game of the resuming kind on a main clip of its own, each of its steps done by a press on its Next.
const std::map<std::string, std::string> kResumingGame{{"bonus/entries.yaml", "gantrel_Main: {layers: []}\n"},
                                                       {"bonus/gantrel/main.yaml", R"(
step: {layers: [{zone: [100, 100], name: done, at: [640, 400]}]}
McMainGNT:
  frames: 13
  rests: true
  layers:
    - {use: step, name: stepMC}
    - {use: bar, name: progressBar}
    - {zone: [100, 100], name: btnSkip, at: [1200, 60]}
bar: {frames: 100, rests: true, layers: []}
oMenuGNT:
  layers:
    - name: innerMenu
      length: 3
      once: true
      layers: [{name: menu, layers: [{zone: [100, 100], name: btnNext, at: [640, 600]}]}]
)"}};

/// Ticks from the end of a step until its menu's Next answers: the panel waits for the step's last clip to play.
constexpr int kMenuComes = 40;

/// A step that ends when its `done` is pressed.
struct PressedStep : IGameStep {
  explicit PressedStep(BonusPlay& game) : game(game) {}
  void play(Clip& main) override {
    // The menu event is how a step tells the game that it has ended.
    hooks.on(main.child("stepMC.done"), events::kPress, [this] { game.bus().send(GameType::MENU_CHANGE); });
  }
  // Without this, a press on the old button would still send the event after the step was left.
  void dispose() override { hooks.clear(); }
  BonusPlay& game;
  Hooks hooks;
};

struct Resuming : testing::Test {
  Resuming() {
    const BonusRules& rules = bonusRules("gantrel");
    // The index is the step's number: StartStep takes 0, so the pressed steps run from 1 to
    // stepCount.
    std::vector<StepMaker> steps{[](BonusPlay& game) { return std::make_unique<StartStep>(game); }};
    for (int step = 1; step <= rules.stepCount; ++step) {
      steps.push_back([](BonusPlay& game) { return std::make_unique<PressedStep>(game); });
    }
    // The factory is called after this constructor has returned, so it needs its own copy of
    // steps, a local vector.
    library().bindFactory("bonus/gantrel_Main", [&rules, steps](const Seed& seed) -> Owned<Clip> {
      return create<BonusEntry>(seed, rules, steps);
    });
    library().bindFactory("bonus/gantrel/McMainGNT",
                          [&rules](const Seed& seed) -> Owned<Clip> { return create<BonusMainClip>(seed, rules); });
    library().bind<ProgressBar>("bonus/gantrel/bar", ProgressBarRules{.game = "gantrel"});
  }
  /// A new visit, as the step host makes one.
  BonusEntry& visit() {
    // The earlier visit stays on the stage and entry simply moves to the new one, so both sets of
    // clips exist side by side.
    entry = &stage().add(createSymbol("bonus/gantrel_Main"));
    dynamic_cast<BonusEntry&>(*entry).startGame();
    return dynamic_cast<BonusEntry&>(*entry);
  }
  // Frame 1 belongs to the start, so step 1 shows frame 2 and step 4 shows frame 5.
  int step() const { return dynamic_cast<BonusEntry&>(*entry).main()->currentFrame() - 1; }
  void finishTheStep() {
    // The first tap lands on done at (640, 400). The second needs the wait before it, because
    // btnNext at (640, 600) answers only when the panel has come in.
    display.tap({640, 400});
    display.runner.tick(kMenuComes);
    display.tap({640, 600});
  }

  const TestAssets assets{kResumingGame};
  OnDisplay display{assets.options()};
  Clip* entry = nullptr;
};

TEST_F(Resuming, AGameResumesAtTheStepLastStartedAndItsOldControllerFallsSilent) {
  Store& store = platform().stores().open("gantrel");
  visit();
  EXPECT_EQ(step(), 1);
  // The fallback of -1 tells a level that was never stored from one that was.
  EXPECT_EQ(store.number("level", -1), -1) << "step 1 is not saved";
  finishTheStep();
  EXPECT_EQ(step(), 2);
  EXPECT_EQ(store.number("level"), 2);
  finishTheStep();
  finishTheStep();
  EXPECT_EQ(step(), 4);

  // Taken before the second visit, which makes entry point to another clip.
  Clip& firstMain = *dynamic_cast<BonusEntry&>(*entry).main();
  visit();
  EXPECT_EQ(step(), 4) << "a new visit goes on where the last one was";
  finishTheStep();
  EXPECT_EQ(step(), 5);
  EXPECT_EQ(store.number("level"), 5);
  // Frame 5 is step 4, where the first visit stopped, while the new main clip has gone on to frame
  // 6. If the old controller still listened, the same taps could have moved its clip as well.
  EXPECT_EQ(firstMain.currentFrame(), 5) << "the first visit's controller hears nothing more";
}

}  // namespace
}  // namespace ladle
