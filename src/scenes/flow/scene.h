#pragma once

#include <span>

#include "display/clip.h"
#include "scenes/flow/gestures/gestures.h"
#include "scenes/flow/scene_host.h"
#include "scenes/flow/scene_sounds.h"

namespace ladle {

/// A run of swipes from `mc.aa_0` to `mc.aa` on consecutive frames. Each swipe but the last is followed by `sound` as
/// the next frame comes, the last by `after`. `soundsFirst` gives the first swipe the sound too, for a batch that
/// follows straight on from another gesture.
struct SwipeBatch {
  int first;
  int count;
  const char* sound;
  const char* after = "food_out";
  bool soundsFirst = false;
};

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
  /// Arms the swipes of every batch on their frames, with their sounds.
  void swipeBatches(std::span<const SwipeBatch> batches);
  /// Ends the step on a frame, with the host's Next button or with its win panel.
  void nextAt(int frame);
  void winAt(int frame);

  void retiring() override { Scene::distory(); }
};

}  // namespace ladle
