/*
 * Drives clips built from a small YAML library and checks the order in which jumps, ticks, scripts
 * and children act on one another. Diary clips write the frame scripts they run into the fixture's
 * journal, and news() empties it, so a comparison sees only what came since the last call. A jump
 * places its frame's children, runs the frame's script and then lets new children begin; a tick
 * moves playing clips one frame on, parents first. The last tests cover entrances and the removal
 * of clips with their hooks.
 */
#include <gmock/gmock.h>

#include "display/clip.h"
#include "display/library/library.h"
#include "display/turn.h"
#include "support/on_display.h"

namespace ladle {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// A strip of ten frames. `kid` lives on frames 3 to 6 and again, as another instance, on 8 and 9.
constexpr const char* kStrip = R"(
strip:
  frames: 10
  labels: {middle: 5}
  layers:
    - {use: kid, name: kid, frames: 3-6}
    - {use: kid, name: kid, frames: 8-9}
    - {zone: [20, 20], name: slider, keys: {1-10: {x: 90}}}
kid:
  frames: 4
  layers:
    - {zone: [10, 10], name: dot}
resting:
  frames: 4
  rests: true
  layers:
    - {use: kid, name: kid}
landing:
  frames: 3
  layers:
    - {zone: [20, 20], name: held, frames: 1}
    - {zone: [10, 10], name: landed, at: [300, 200], frames: 2-3, enter: {from: hand, y: -80, alpha: 0, over: 4, ease: linear}}
)";

/// Writes down each frame it arrives on, as its name and the frame's number.
class Diary : public Clip {
 public:
  // A later at() on the same frame replaces the script set here, so a test that sets its own gets
  // no diary entry for that frame.
  Diary(const Seed& seed, Journal& journal) : Clip(seed) {
    for (int frame = 1; frame <= totalFrames(); ++frame) {
      at(frame, [this, &journal, frame] { journal.push_back(name() + std::to_string(frame)); });
    }
  }
};

struct Timelines : testing::Test {
  Timelines() {
    // std::ref binds the fixture's own journal, so all diaries write to one list in the order they
    // run. t/landing is not bound here and writes nothing.
    for (const char* symbol : {"t/strip", "t/kid", "t/resting"}) library().bind<Diary>(symbol, std::ref(journal));
  }

  // Adds and names the clip within one turn, because the script of frame 1 writes the name when it
  // runs; set in time, the name gives the entry strip1. Whatever the symbol, the clip is called
  // strip.
  Clip& place(const char* symbol = "t/strip") {
    Clip* made = nullptr;
    turn::run([&] {
      made = &stage().add(createSymbol(symbol));
      made->setName("strip");
    });
    return *made;
  }
  /// What was written down since the last call.
  Journal news() { return std::exchange(journal, {}); }

  TestAssets assets{{{"t/clips.yaml", kStrip}}};
  OnDisplay display{assets.options()};
  Journal journal;
};

TEST_F(Timelines, AJumpPlacesTheFrameAndRunsItsScriptAloneAndOnce) {
  Clip& strip = place();
  EXPECT_THAT(news(), ElementsAre("strip1"));
  struct Case {
    std::function<void()> jump;
    Journal written;
    int frame;
    bool playing;
  };
  // The rows are one walk, not separate cases: each starts on the frame where the last one ended.
  // So "middle", reached from frame 10 where no kid lives, makes a new kid and writes kid1, while
  // the steps to 6 and back to 5 keep that kid and write nothing for it.
  const Case cases[] = {
      {[&] { strip.gotoAndStop(4); }, {"strip4", "kid1"}, 4, false},  // passes 2 and 3 by; the child begins after
      {[&] { strip.gotoAndPlay(4); }, {}, 4, true},                   // to the frame shown: only the playing changes
      {[&] { strip.gotoAndStop(0); }, {"strip1"}, 1, false},          // before the first frame
      {[&] { strip.gotoAndPlay(99); }, {"strip10"}, 10, true},        // past the last
      {[&] { strip.gotoAndStop("middle"); }, {"strip5", "kid1"}, 5, false},
      {[&] { strip.nextFrame(); }, {"strip6"}, 6, false},
      {[&] { strip.prevFrame(); }, {"strip5"}, 5, false},
  };
  for (const auto& [jump, written, frame, playing] : cases) {
    turn::run(jump);
    EXPECT_EQ(news(), written) << "to frame " << frame;
    EXPECT_EQ(strip.currentFrame(), frame);
    EXPECT_EQ(strip.isPlaying(), playing) << "on frame " << frame;
  }
  EXPECT_THROW(strip.gotoAndStop("nowhere"), std::logic_error);
}

TEST_F(Timelines, AScriptMayOverrideTheJumpAndStepOnWithinOneTick) {
  Clip& strip = place();
  // Scripts run inside the jump and have the last word: stop() on 2 undoes the playing that
  // gotoAndPlay(2) asked for, and a jump to 3 steps on to 4, whose script starts it again.
  strip.at(2, [&] { strip.stop(); });
  strip.at(3, [&] { strip.nextFrame(); });
  strip.at(4, [&] { strip.play(); });
  strip.gotoAndPlay(2);
  EXPECT_FALSE(strip.isPlaying());
  strip.gotoAndStop(3);
  EXPECT_EQ(strip.currentFrame(), 4) << "each step runs its script";
  EXPECT_TRUE(strip.isPlaying());
  news();

  // Play goes on at the next tick, one frame a tick, running each frame's script.
  EXPECT_EQ(strip.currentFrame(), 4);
  // The strip goes to 5, 6 and 7. The kid placed on frame 3 goes to 2 and 3 beside it, and is
  // missing from the third tick because its span ends at 6.
  display.runner.tick(3);
  EXPECT_EQ(strip.currentFrame(), 7);
  EXPECT_THAT(news(), ElementsAre("strip5", "kid2", "strip6", "kid3", "strip7")) << "parents first";
  display.runner.tick(4);
  EXPECT_EQ(strip.currentFrame(), 1) << "it loops";
}

TEST_F(Timelines, AClipMadeOrSentInATickMovesOnInTheNext) {
  Clip& strip = place();
  strip.gotoAndStop(3);
  Clip& kid = strip.child("kid");
  display.runner.tick(3);
  ASSERT_EQ(kid.currentFrame(), 4) << "a child plays while its parent stands";
  // In the next tick the strip goes from 3 to 4 and this script sends the kid back from 4 to 2. If
  // the kid also moved on in that tick, it would show 3.
  strip.at(4, [&] { kid.gotoAndPlay(2); });
  strip.play();
  display.runner.tick();
  EXPECT_EQ(kid.currentFrame(), 2) << "sent by its parent's script, it waits for the next tick";
  display.runner.tick();
  EXPECT_EQ(kid.currentFrame(), 3);

  int ticks = 0;
  kid.hooks().onTick([&] { ++ticks; });
  strip.stop();
  kid.stop();
  display.runner.tick(2);
  EXPECT_EQ(ticks, 2) << "tick listeners run while a clip stands";

  Ref<Clip> resting;
  Hooks hooks;
  // The listener runs at each tick, so the test of the empty Ref keeps it from placing a second
  // clip.
  hooks.onTick([&] {
    if (!resting) resting = place("t/resting");
  });
  display.runner.tick();
  EXPECT_EQ(resting->child("kid").currentFrame(), 1) << "made in a tick, it waits for the next";
  display.runner.tick(2);
  EXPECT_EQ(resting->currentFrame(), 1) << "it rests";
  EXPECT_EQ(resting->child("kid").currentFrame(), 3);
}

TEST_F(Timelines, AChildIsWholeBeforeItsParentsScriptAndBeginsAfterIt) {
  Clip& strip = place();
  news();
  // Replaces the diary script of frame 3, hence no strip3 below. The kid already stands there with
  // the dot of its first frame, but its own script waits until this one has returned.
  strip.at(3, [&] {
    journal.push_back(strip.find("kid.dot") ? "sees the dot" : "no dot");
    journal.push_back("kid on frame " + std::to_string(strip.child("kid").currentFrame()));
  });
  strip.gotoAndStop(3);
  EXPECT_THAT(news(), ElementsAre("sees the dot", "kid on frame 1", "kid1"));

  // Sent elsewhere, or gone, before its first script could run: that script is dropped.
  strip.at(8, [&] { strip.child("kid").gotoAndStop(3); });
  strip.gotoAndStop(8);
  EXPECT_THAT(news(), ElementsAre("kid3"));
  // Frame 7 has no kid, so the next jump to 8 makes a fresh one whose first script is still to
  // come. Without this step the strip would already be on 8, and a jump to the frame shown runs no
  // script.
  strip.gotoAndStop(7);
  news();
  strip.at(8, [&] { strip.child("kid").remove(); });
  strip.gotoAndStop(8);
  EXPECT_THAT(news(), ElementsAre());
}

TEST_F(Timelines, AChildLastsAsLongAsItsSpanInBothDirections) {
  Clip& strip = place();
  strip.gotoAndStop(3);
  // A Ref goes empty when its clip goes, which is how the end of this very instance is seen below.
  const Ref<Clip> kid = strip.child("kid");
  kid->gotoAndStop(4);
  for (const int frame : {6, 3, 5}) {
    strip.gotoAndStop(frame);
    EXPECT_EQ(strip.find("kid"), kid.get()) << "on frame " << frame;
  }
  EXPECT_EQ(kid->currentFrame(), 4) << "with its state";
  strip.gotoAndStop(7);
  EXPECT_FALSE(kid) << "its span has ended";
  EXPECT_FALSE(strip.find("kid"));
  strip.gotoAndStop(8);
  const Ref<Clip> later = strip.child("kid");
  strip.gotoAndStop(4);
  EXPECT_FALSE(later) << "the same name on another span is another instance";
  EXPECT_EQ(strip.child("kid").currentFrame(), 1);
}

TEST_F(Timelines, CodeThatMovesAChildTakesItFromTheTimeline) {
  Clip& strip = place();
  Clip& slider = strip.child("slider");
  strip.gotoAndStop(10);
  EXPECT_DOUBLE_EQ(slider.x(), 90);
  strip.gotoAndStop(1);
  EXPECT_DOUBLE_EQ(slider.x(), 0);
  // The keys would carry x from 0 on frame 1 to 90 on frame 10. Setting y alone takes the whole
  // position from the timeline, so x stays at 0.
  slider.setY(40);
  strip.gotoAndStop(10);
  EXPECT_EQ(slider.position(), (Point{0, 40}));

  strip.gotoAndStop(3);
  Clip& kid = strip.child("kid");
  kid.setDepth(0);
  strip.gotoAndStop(5);
  EXPECT_EQ(kid.depth(), 0) << "nor does it restack one that code has restacked";
}

TEST_F(Timelines, AnEntranceFromTheHandSetsOutFromWhereTheFingerLetGoJustBefore) {
  Clip& strip = place("t/landing");
  strip.setPosition({100, 50});
  const auto shown = [&] {
    const Pose pose = strip.child("landed").shownPose();
    return Point{pose.x, pose.y};
  };
  pointer().follow(strip.child("held"), {.centred = true});
  // The finger lets go at 200, 150 on the stage; less the strip's own 100, 50 that is 100, 100.
  // The entrance runs evenly over 4 ticks to 300, 200, so after two it is halfway, at 200, 150.
  display.runner.press(200, 150);
  pointer().stopFollowing();
  strip.gotoAndStop(2);
  EXPECT_EQ(shown(), (Point{100, 100})) << "where the held one was let go, in the strip's coordinates";
  EXPECT_DOUBLE_EQ(strip.child("landed").shownPose().alpha, 0) << "fading in as its offset says";
  display.runner.tick(2);
  EXPECT_EQ(shown(), (Point{200, 150}));
  display.runner.tick(2);
  EXPECT_EQ(shown(), (Point{300, 200})) << "and it ends in its place";

  // Let go long before it is placed, it enters from its offset.
  strip.gotoAndStop(1);
  pointer().follow(strip.child("held"), {.centred = true});
  display.runner.move(40, 60);
  pointer().stopFollowing();
  // After three ticks the letting go no longer counts as just before. The entrance then starts
  // from its declared offset: y is 200 - 80 = 120 and x is already in place.
  display.runner.tick(3);
  strip.gotoAndStop(2);
  EXPECT_EQ(shown(), (Point{300, 120}));
}

TEST_F(Timelines, AScriptMayRemoveItsOwnClipOrAnAncestorWithAllItsHooks) {
  Clip& strip = place();
  strip.gotoAndStop(3);
  const Ref<Clip> kid = strip.child("kid");
  const Ref<Clip> outer = strip;
  int heard = 0;
  // Both clips get the same five kinds of hook, all adding to one count, so a hook that outlived
  // its clip would show up there.
  for (Clip* clip : {kid.get(), outer.get()}) {
    clip->hooks().onTick([&] { ++heard; });
    clip->hooks().after(100, [&] { ++heard; });
    clip->hooks().every(50, [&] { ++heard; });
    clip->hooks().on(stage(), events::kPress, [&] { ++heard; });
    clip->hooks().onReading(Movement::Tilt, [&](Reading) { ++heard; });
  }
  EXPECT_TRUE(runtime().awaits(Movement::Tilt));
  // Both removals happen while the kid's own script is running. Each Ref must be empty at once,
  // yet the script still runs to its last line.
  kid->at(2, [&] {
    kid->remove();
    journal.push_back(kid ? "the kid is still here" : "the kid has gone");
    outer->remove();
    journal.push_back(outer ? "the strip is still here" : "the strip has gone");
  });
  news();
  // The strip stands on 3, so this tick moves only the kid, from 1 to 2, where the script waits.
  kid->play();
  display.runner.tick();
  EXPECT_THAT(news(), ElementsAre("the kid has gone", "the strip has gone"));
  EXPECT_FALSE(kid);
  EXPECT_FALSE(stage().find("strip"));
  EXPECT_EQ(std::exchange(heard, 0), 2) << "both heard the reading that came before the script";
  display.runner.tick(10);
  display.tap({5, 5});
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(runtime().awaits(Movement::Tilt)) << "nor does the device go on offering its sensor";
  EXPECT_THROW(*kid, std::logic_error);
}

}  // namespace
}  // namespace ladle
