/*
 * Repeats one pouring round for each of four ingredients, then arms the swipes and switch moves
 * that start and end the mixing.
 */
#include "scenes/pasta/shells/mixer_scene.h"

namespace ladle {
namespace {

/// Where each ingredient's drag is armed; it pours three frames later.
constexpr int kIngredients[] = {5, 30, 55, 80};
constexpr int kTipToPour = -35;  ///< degrees: to the right

constexpr const char* kSwitch = "mixer_body.move_mc";

}  // namespace

MixerScene::MixerScene(const Seed& seed) : Scene(seed) {
  // For a start frame of 30, the drag is armed at 30, the stop falls at 31, the tilt at 32 and the
  // sound at 33.
  for (const int drag : kIngredients) {
    at(drag, [this] { gestures.dragInto("drag_mc", "drag_target_mc"); });
    stopAt({drag + 1});
    at(drag + 2, [this] { gestures.tilt(kTipToPour); });
    soundAt(drag + 3, "food_out");
  }
  at(103, [this] { gestures.swipe(); });
  soundAt(104, "mixer_open");
  at(110, [this] { gestures.moveOver(kSwitch); });
  at(111, [this] {
    sounds.once("mixer_on");
    sounds.loop("mixer_processing");
  });
  // The processing sound loops, so it has to be stopped by name.
  at(151, [this] {
    sounds.stop("mixer_processing");
    gestures.moveOver(kSwitch);
  });
  at(152, [this] {
    sounds.once("mixer_off");
    gestures.swipe();
  });
  soundAt(153, "mixer_open");
  winAt(157);
}

}  // namespace ladle
