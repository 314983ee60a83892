/*
 * Rests until played, then stops at its end frame and calls distory on its SceneHost ancestor, if
 * there is one.
 */
#include "scenes/flow/menu/card_animation.h"

#include "scenes/flow/scene_host.h"

namespace ladle {

CardAnimation::CardAnimation(const Seed& seed) : Clip(seed) {
  stop();
  at(kEndFrame, [this] {
    stop();
    if (auto* host = ancestor<SceneHost>()) host->distory();
  });
}

}  // namespace ladle
