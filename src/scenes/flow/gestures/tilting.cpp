/*
 * Turns readings of the device's movement into gestures: pouring while tipped, reaching an angle,
 * leaning within a range and shaking. Pouring is the only one with a running state, started and
 * paused by the readings while a timer of its own steps the scene. Tilting and leaning finish at
 * the first fitting reading; shaking plays the scene on at each counted shake and does not finish
 * itself.
 */
#include "display/runtime.h"
#include "scenes/flow/gestures/device_rotation.h"
#include "scenes/flow/gestures/gesture.h"
#include "scenes/flow/scene.h"

namespace ladle {
namespace {

// A pour starts between these sideways readings, in g, and pauses below the first.
constexpr double kPourFrom = 0.3;
constexpr double kPourStartsBelow = 0.7;
constexpr Millis kPourStep = 100;

constexpr double kShakenBelow = 0.2;  // g, upright
constexpr Millis kShakeGap = 70;

class PourGesture : public Gesture {
 public:
  PourGesture(Scene& scene, gesture::Pour options) : Gesture(scene), options_(std::move(options)) {
    if (scene.labelFrame(options_.until) < 0) throw std::logic_error("a pour needs the label of its last frame");
    hooks_.onReading(Movement::Tilt, [this](const Reading& reading) {
      // Mirrored for a pour to the right, so the same limits serve both: -0.5 becomes 0.5.
      const double tipped = options_.toward == Tilt::Left ? reading.x : -reading.x;
      // The upper limit guards only the start. From rest, 0.9 does nothing and 0.5 starts the
      // pour; tipping on to 0.9 keeps it going, and 0.2 pauses it.
      if (!pouring_ && tipped > kPourFrom && tipped < kPourStartsBelow) start();
      if (pouring_ && tipped < kPourFrom) pause();
    });
  }

 private:
  void start() {
    pouring_ = true;
    scene_.sounds.loop(options_.sound);
    showPouring();
    flow_.every(kPourStep, [this] { step(); });
  }

  void pause() {
    // Stops everything a pour runs but leaves the tilt hook in place, so a later reading can start
    // it again. It must come before showPouring, which reads pouring_.
    release();
    showPouring();
  }

  void showPouring() {
    if (Clip* vessel = scene_.find("daomc")) vessel->gotoAndStop(pouring_ ? 2 : 1);
  }

  void step() {
    scene_.nextFrame();
    if (options_.eachStep) options_.eachStep();
    // eachStep may have ended the gesture, so armed() is asked before finishing at the label.
    if (armed() && scene_.currentFrame() == scene_.labelFrame(options_.until)) finish();
  }

  void release() override {
    pouring_ = false;
    flow_.clear();
    scene_.sounds.stop(options_.sound);
  }

  gesture::Pour options_;
  bool pouring_ = false;
  // Kept apart from hooks_ so that a pause can clear the timer without losing the readings.
  Hooks flow_{scene_.watch()};
};

class TiltGesture : public Gesture {
 public:
  TiltGesture(Scene& scene, int degrees) : Gesture(scene) {
    hooks_.onReading(Movement::Tilt, [this, degrees](const Reading& reading) {
      const int rotation = rotationOf(reading);
      // The sign gives the direction: 30 needs a rotation of 30 or more, -30 one of -30 or less,
      // and 0 never finishes.
      if ((degrees > 0 && rotation >= degrees) || (degrees < 0 && rotation <= degrees)) finish();
    });
  }
};

class LeanGesture : public Gesture {
 public:
  LeanGesture(Scene& scene, gesture::Lean options) : Gesture(scene) {
    hooks_.onReading(Movement::Tilt, [this, options](const Reading& reading) {
      if (reading.x >= options.from && reading.x <= options.to) finish(options.sound, options.then);
    });
  }
};

class ShakeGesture : public Gesture {
 public:
  ShakeGesture(Scene& scene, const gesture::Shake& options) : Gesture(scene) {
    hooks_.onReading(Movement::Shake, [this, options](const Reading& reading) {
      // One shake can give several low readings, so those within 70 ms of the last counted one are
      // dropped.
      if (now() - lastShake_ <= kShakeGap || reading.y >= kShakenBelow) return;
      lastShake_ = now();
      scene_.play();
      scene_.sounds.once(options.stepSound);
      if (options.eachStep) options.eachStep();
    });
  }

 private:
  // Starts at the time of arming, so the first 70 ms count no shake.
  Millis lastShake_ = now();
};

}  // namespace

void Gestures::pour(gesture::Pour options) { arm<PourGesture>(std::move(options)); }

void Gestures::tilt(int degrees) { arm<TiltGesture>(degrees); }

void Gestures::lean(gesture::Lean options) { arm<LeanGesture>(std::move(options)); }

void Gestures::shake(gesture::Shake options) { arm<ShakeGesture>(options); }

}  // namespace ladle
