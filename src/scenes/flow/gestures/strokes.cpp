/*
 * Handles gestures made by moving the pointer over children of the scene: crossing from one to
 * another, moving over one a number of times, turning a knob and kneading with two hands. Each
 * class listens for moves, keeps a little progress of its own and calls finish when its condition
 * is met. None of them asks for a press.
 */
#include "scenes/flow/gestures/gesture.h"
#include "scenes/flow/scene.h"

namespace ladle {
namespace {

constexpr int kMovesPerTurn = 10;

class SwipeGesture : public Gesture {
 public:
  SwipeGesture(Scene& scene, const gesture::Swipe& options) : Gesture(scene) {
    hooks_.on(scene.child(options.from), events::kMove, [this] { begun_ = true; });
    hooks_.on(scene.child(options.to), events::kMove, [this, options] {
      // Moves over the second child count for nothing until the first has been touched. After that
      // the path between them is free, for begun_ is not reset.
      if (begun_) finish(options.sound, options.then);
    });
  }

 private:
  bool begun_ = false;
};

class MoveOverGesture : public Gesture {
 public:
  MoveOverGesture(Scene& scene, Clip& zone, const gesture::MoveOver& options) : Gesture(scene) {
    hooks_.on(zone, events::kMove, [this, options] {
      if (++moves_ >= options.count) finish(options.sound, options.then);
    });
  }

 private:
  int moves_ = 0;
};

class KnobGesture : public Gesture {
 public:
  KnobGesture(Scene& scene, gesture::Knob options)
      : Gesture(scene), options_(std::move(options)), knob_(scene.child("mc")) {
    hooks_.on(*knob_, events::kMove, [this](Event& move) {
      // Moves are heard on the whole knob, but only those whose target is its part "aa" turn it.
      if (move.target->name() == "aa") step();
    });
  }

 private:
  void step() {
    knob_->nextFrame();
    // Decided before eachStep runs, because that action may change the scene. A five-frame knob
    // resting on frame 1 with toLastFrame set needs four moves.
    const bool turned = !options_.toLastFrame || knob_->onLastFrame();
    if (options_.eachStep) options_.eachStep();
    // The action may have ended the gesture, and finishing it again would be wrong.
    if (!turned || !armed()) return;
    if (knob_ && options_.restsOn > 0) knob_->gotoAndStop(options_.restsOn);
    finish(options_.sound, options_.then);
  }

  gesture::Knob options_;
  Ref<Clip> knob_;
};

class KneadGesture : public Gesture {
 public:
  KneadGesture(Scene& scene, gesture::Knead options)
      : Gesture(scene),
        options_(std::move(options)),
        left_(scene.child(options_.left)),
        right_(scene.child(options_.right)) {
    // Kneading begins with the left hand, so the right one is hidden first.
    right_->setVisible(false);
    // A hidden hand takes no moves, so the player must go from one to the other.
    for (Clip* hand : {left_.get(), right_.get()}) {
      hooks_.on(*hand, events::kMove, [this](Event& move) {
        if (move.target->name() == "aa") press();
      });
    }
  }

 private:
  void press() {
    // At the `until` frame the press finishes the gesture and returns before the play, the swap
    // and the sound.
    if (scene_.currentFrame() == scene_.labelFrame(options_.until)) return finish();
    scene_.play();
    if (left_ && right_) {
      left_->setVisible(!left_->visible());
      right_->setVisible(!right_->visible());
    }
    scene_.sounds.once(options_.sound);
  }

  gesture::Knead options_;
  Ref<Clip> left_;
  Ref<Clip> right_;
};

}  // namespace

void Gestures::knead(gesture::Knead options) { arm<KneadGesture>(std::move(options)); }

void Gestures::swipe(gesture::Swipe options) { arm<SwipeGesture>(options); }

void Gestures::moveOver(std::string_view zone, gesture::MoveOver options) {
  arm<MoveOverGesture>(scene_.child(zone), options);
}

void Gestures::turn() {
  moveOver("mc", {.count = kMovesPerTurn, .sound = "Ca"});
  follow();
}

void Gestures::knob(gesture::Knob options) {
  arm<KnobGesture>(std::move(options));
  follow();
}

}  // namespace ladle
