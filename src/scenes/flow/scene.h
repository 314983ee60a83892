#pragma once

#include "display/clip.h"
#include "scenes/flow/gestures/gestures.h"
#include "scenes/flow/scene_host.h"
#include "scenes/flow/scene_sounds.h"

namespace ladle {

/// One step of a dish. A scene's constructor is its recipe: which gesture and sound belong to which frame.
/// See docs/scenes.md.
class Scene : public Clip, public TornDown {
 public:
  explicit Scene(const Seed& seed) : Clip(seed) {}

  /// Stops the scene and ends its gestures and sounds. Safe at any moment, and more than once.
  void distory() override;

  SceneSounds sounds;
  Gestures gestures{*this};

 protected:
  SceneHost& host() const;
  /// Gives a frame a script that only plays a sound.
  void soundAt(int frame, const Cue& cue);
  /// Makes these frames stop the scene, for a gesture that stays armed over several stops.
  void stopAt(std::initializer_list<int> frames);
  /// Ends the step on a frame, with the host's Next button or with its win panel.
  void nextAt(int frame);
  void winAt(int frame);

  void retiring() override { Scene::distory(); }
};

}  // namespace ladle
