/*
 * Keeps the scene's one armed gesture and lends its clips to the pointer and to ShakeHelp. Those
 * two are shared with other scenes, so letGo() and clear() release only what lies inside this
 * scene.
 */
#include "scenes/flow/gestures/gestures.h"

#include "display/runtime.h"
#include "display/turn.h"
#include "scenes/flow/gestures/gesture.h"
#include "scenes/flow/scene.h"
#include "shell/shake_help.h"

namespace ladle {

Gestures::Gestures(Scene& scene) : scene_(scene), pause_(scene.watch()) {}

// A gesture that has finished by itself stays in `armed_`, already disarmed, until this takes it
// out.
void Gestures::end() {
  if (!armed_) return;
  armed_->disarm();
  // Its own handler may be what has brought the scene to the frame that ends it.
  turn::bury(std::move(armed_));
}

void Gestures::finish() {
  end();
  scene_.play();
}

void Gestures::follow(std::string_view tool, bool swings) {
  Clip* clip = scene_.find(tool);
  if (!clip) return;
  clip->setVisible(true);
  clip->ignorePointer();
  pointer().follow(*clip, {.centred = true});
  if (swings) ShakeHelp::getInstance().setShakeData(*clip);
}

void Gestures::letGo() {
  if (const Node* follower = pointer().follower(); follower && scene_.contains(*follower)) pointer().stopFollowing();
}

void Gestures::clear() {
  end();
  pause_.clear();
  letGo();
  auto& swing = ShakeHelp::getInstance();
  if (swing.held() && scene_.contains(*swing.held())) swing.stop();
}

}  // namespace ladle
