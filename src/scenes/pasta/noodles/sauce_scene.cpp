/*
 * Cooks a sauce from tables of timeline frames instead of separate handlers. The constructor
 * registers the shared frames, then the salt, then the plan of the scene itself. Reaching a table
 * frame changes the sounds and arms the gesture that belongs there, while an addition spreads its
 * drop, tip and pour sound over several frames.
 */
#include "scenes/pasta/noodles/sauce_scene.h"

namespace ladle {
namespace {

using enum SauceStep;

constexpr int kToTheLeft = 20;  ///< degrees
constexpr int kToTheRight = -20;
/// The step counter that the last cooking step leaves, so that the win panel leads to the table.
constexpr int kBeforeDecoration = 7;

constexpr const char* kSizzle = "pan_processing";
constexpr const char* kHit = "pan_hit";
constexpr const char* kPour = "Dao";

// Fields are positional: frame, step, item, degrees, sounds played once, loop, sounds stopped.
// Frame 21 therefore needs placeholders before it can stop the pouring that frame 3 began.
constexpr SauceFrame kShared[] = {
    {1, Drop, "aa"},  // oil
    {2, Tip, nullptr, kToTheLeft},
    {3, None, nullptr, 0, {}, "Yeti"},
    {21, Knob, nullptr, 0, {}, nullptr, {"Yeti"}},
    {22, None, nullptr, 0, {kHit}, kSizzle},
    {84, Tap, nullptr, 0, {kHit}},
    {85, Stir},
    {124, EndStir},
    {167, Drop, "yan", 0, {kHit}},  // salt
    {201, Tap, nullptr, 0, {}, nullptr, {kPour}},
    {202, Stir},
    {241, EndStir},
    {273, Tap, nullptr, 0, {kHit}},
    {274, Stir},
    {313, EndStir},
    // Frame 320 brings the tomato paste: each scene names it.
    {321, None, nullptr, 0, {kHit, "ketchup2"}},
    {353, Tap},
    {354, Stir},
    {393, EndStir},
};

constexpr Addition kSharedAdditions[] = {
    {62, "aa", kToTheLeft, 72},          // garlic
    {73, "aa", kToTheLeft, 83, true},    // onion
    {145, "aa", kToTheRight, 156},       // tomato
    {157, "aa", kToTheLeft, 166, true},  // mushrooms
    {262, "aa", kToTheLeft, 272},        // basil
};

constexpr SauceFrame kPanSauce[] = {
    {320, Drop, "aa"},
    {414, Knob, nullptr, 0, {}, nullptr, {kSizzle}},
    {415, Tip, nullptr, kToTheRight},  // into the bowl
    {416, None, nullptr, 0, {kPour}},
    {428, None, nullptr, 0, {}, nullptr, {kPour}},
    {435, Win},
};

constexpr SauceFrame kSauceFinish[] = {
    {320, Drop, "hong"},
    {425, Tap},
    {426, Stir},
    {465, EndStir},
    {488, Knob},
    {489, None, nullptr, 0, {}, nullptr, {kSizzle, kHit}},
    {490, Knob},
    {491, Tip, nullptr, kToTheRight},  // onto the plate
    {492, None, nullptr, 0, {kPour}},
    {506, None, nullptr, 0, {}, nullptr, {kPour}},
    {511, LastWin},
};

// The pasta is tipped on 415 and its pour sounds from 416 to 420, ahead of the tap on 425.
constexpr Addition kThePasta[] = {{414, "ac", kToTheLeft, 420}};

constexpr int kShaken = 168;
constexpr int kPinches = 5;
constexpr int kFramesAPinch = 7;

}  // namespace

SauceScene::SauceScene(const Seed& seed, const SaucePlan& own) : Scene(seed) {
  follow({kShared, kSharedAdditions});
  salt();
  follow(own);
}

void SauceScene::follow(const SaucePlan& plan) {
  // The handler keeps a reference to the table entry, so a plan has to span arrays that outlive
  // the scene, as the constants above do. The plan object itself may be a temporary.
  for (const SauceFrame& frame : plan.frames) at(frame.frame, [this, &frame] { arm(frame); });
  for (const Addition& addition : plan.additions) {
    at(addition.drop, [this, &addition] {
      if (addition.hitsPan) sounds.once(kHit);
      gestures.drop(addition.item);
    });
    // Garlic, for example, drops on 62, tips on 63, and sounds from 64 until 72.
    at(addition.drop + 1, [this, degrees = addition.degrees] { gestures.tilt(degrees); });
    soundAt(addition.drop + 2, kPour);
    at(addition.poured, [this] { sounds.stop(kPour); });
  }
}

void SauceScene::salt() {
  at(kShaken, [this] { gestures.shake(); });
  for (int pinch = 0; pinch < kPinches; ++pinch) {
    // The pinches fall on 169, 176, 183, 190 and 197.
    const int falls = kShaken + 1 + pinch * kFramesAPinch;
    soundAt(falls, kPour);
    // The first four pinches halt the scene six frames after they fall, on 175, 182, 189 and 196.
    // The fifth has no halt, and its sound is stopped by the shared frame 201.
    if (pinch + 1 < kPinches) {
      at(falls + kFramesAPinch - 1, [this] {
        stop();
        sounds.stop(kPour);
      });
    }
  }
}

void SauceScene::arm(const SauceFrame& frame) {
  for (const char* sound : frame.hush) {
    if (sound) sounds.stop(sound);
  }
  for (const char* sound : frame.play) {
    if (sound) sounds.once(sound);
  }
  // A loop outlasts its frame: the sizzle begun on 22 is stopped on 414 in one scene and on 489 in
  // the other.
  if (frame.loop) sounds.loop(frame.loop);
  switch (frame.step) {
    case None: return;
    case Drop: return gestures.drop(frame.item);
    case Tip: return gestures.tilt(frame.degrees);
    case Knob: return gestures.knob();
    case Tap: return gestures.tap("aa", {.sound = restarted("Tan"), .showsPressed = true});
    case Stir: return gestures.stir({.tool = "spatula_blend", .box = "blend_zone", .loop = "Spatula"});
    case EndStir: return gestures.finish();
    // The counter is set before the win panel is shown, and the rest is the same as for a plain
    // win.
    case LastWin: host().setSouce(kBeforeDecoration); [[fallthrough]];
    case Win:
      stop();
      host().showWin();
      return sounds.stopAll();
  }
}

PanSauce::PanSauce(const Seed& seed) : SauceScene(seed, {kPanSauce, {}}) {}

SauceFinish::SauceFinish(const Seed& seed) : SauceScene(seed, {kSauceFinish, kThePasta}) {}

}  // namespace ladle
