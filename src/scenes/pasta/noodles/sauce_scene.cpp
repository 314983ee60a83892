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

constexpr SauceFrame kShared[] = {
    {1, Drop, "aa"},  // oil
    {2, Tip, nullptr, kToTheLeft},
    {3, None, nullptr, 0, {}, "Yeti"},
    {21, Knob, nullptr, 0, {}, nullptr, {"Yeti"}},
    {22, None, nullptr, 0, {kHit}, kSizzle},
    {62, Drop, "aa"},  // garlic
    {63, Tip, nullptr, kToTheLeft},
    {64, None, nullptr, 0, {kPour}},
    {72, None, nullptr, 0, {}, nullptr, {kPour}},
    {73, Drop, "aa", 0, {kHit}},  // onion
    {74, Tip, nullptr, kToTheLeft},
    {75, None, nullptr, 0, {kPour}},
    {83, None, nullptr, 0, {}, nullptr, {kPour}},
    {84, Tap, nullptr, 0, {kHit}},
    {85, Stir},
    {124, EndStir},
    {145, Drop, "aa"},  // tomato
    {146, Tip, nullptr, kToTheRight},
    {147, None, nullptr, 0, {kPour}},
    {156, None, nullptr, 0, {}, nullptr, {kPour}},
    {157, Drop, "aa", 0, {kHit}},  // mushrooms
    {158, Tip, nullptr, kToTheLeft},
    {159, None, nullptr, 0, {kPour}},
    {166, None, nullptr, 0, {}, nullptr, {kPour}},
    {167, Drop, "yan", 0, {kHit}},  // salt
    {168, Shake},
    {169, None, nullptr, 0, {kPour}},
    {175, Stop, nullptr, 0, {}, nullptr, {kPour}},
    {176, None, nullptr, 0, {kPour}},
    {182, Stop, nullptr, 0, {}, nullptr, {kPour}},
    {183, None, nullptr, 0, {kPour}},
    {189, Stop, nullptr, 0, {}, nullptr, {kPour}},
    {190, None, nullptr, 0, {kPour}},
    {196, Stop, nullptr, 0, {}, nullptr, {kPour}},
    {197, None, nullptr, 0, {kPour}},
    {201, Tap, nullptr, 0, {}, nullptr, {kPour}},
    {202, Stir},
    {241, EndStir},
    {262, Drop, "aa"},  // basil
    {263, Tip, nullptr, kToTheLeft},
    {264, None, nullptr, 0, {kPour}},
    {272, None, nullptr, 0, {}, nullptr, {kPour}},
    {273, Tap, nullptr, 0, {kHit}},
    {274, Stir},
    {313, EndStir},
    // Frame 320 brings the tomato paste: each scene names it.
    {321, None, nullptr, 0, {kHit, "ketchup2"}},
    {353, Tap},
    {354, Stir},
    {393, EndStir},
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
    {414, Drop, "ac"},  // the pasta
    {415, Tip, nullptr, kToTheLeft},
    {416, None, nullptr, 0, {kPour}},
    {420, None, nullptr, 0, {}, nullptr, {kPour}},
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

}  // namespace

SauceScene::SauceScene(const Seed& seed, const SaucePlan& plan) : Scene(seed) {
  for (const auto frames : {plan.shared, plan.own}) {
    for (const SauceFrame& frame : frames) at(frame.frame, [this, &frame] { arm(frame); });
  }
}

void SauceScene::arm(const SauceFrame& frame) {
  for (const char* sound : frame.hush) {
    if (sound) sounds.stop(sound);
  }
  for (const char* sound : frame.play) {
    if (sound) sounds.once(sound);
  }
  if (frame.loop) sounds.loop(frame.loop);
  switch (frame.step) {
    case None: return;
    case Drop: return gestures.drop(frame.item);
    case Tip: return gestures.tilt(frame.degrees);
    case Knob: return gestures.knob();
    case Tap: return gestures.tap("aa", {.sound = restarted("Tan"), .showsPressed = true});
    case Stir: return gestures.stir({.tool = "spatula_blend", .box = "blend_zone", .loop = "Spatula"});
    case EndStir: return gestures.finish();
    case Shake: return gestures.shake();
    case Stop: return stop();
    case LastWin: host().setSouce(kBeforeDecoration); [[fallthrough]];
    case Win:
      stop();
      host().showWin();
      return sounds.stopAll();
  }
}

PanSauce::PanSauce(const Seed& seed) : SauceScene(seed, {kShared, kPanSauce}) {}

SauceFinish::SauceFinish(const Seed& seed) : SauceScene(seed, {kShared, kSauceFinish}) {}

}  // namespace ladle
