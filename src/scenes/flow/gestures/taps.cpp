/*
 * Lets the player press one child of the scene, or choose one of several. Tapping arms a single
 * child for one kind of event, then settles the follower and the tip before finishing. Picking
 * gives each child its number, stores the chosen one in the caller's variable and finishes.
 */
#include "scenes/flow/gestures/gesture.h"
#include "scenes/flow/scene.h"
#include "shell/tool.h"

namespace ladle {
namespace {

class TapGesture : public Gesture {
 public:
  TapGesture(Scene& scene, Clip& child, gesture::Tap options)
      : Gesture(scene), options_(std::move(options)), child_(child) {
    child.makeButton();
    if (options_.follower != Follower::None) scene.gestures.follow(kFollowerName, true);
    // byMove wins if both flags are set; with neither, the press alone fires.
    const auto type = options_.byMove ? events::kMove : options_.byClick ? events::kClick : events::kPress;
    hooks_.on(child, type, [this] { fire(); });
  }

 private:
  void fire() {
    if (options_.showsPressed) child_->gotoAndStop(2);
    if (options_.follower == Follower::LetGo) scene_.gestures.letGo();
    if (options_.playsOn) Tool::stopTip(scene_);
    finish(options_.sound, options_.then, options_.playsOn);
  }

  void release() override {
    if (child_) child_->setHandCursor(false);
  }

  gesture::Tap options_;
  Ref<Clip> child_;
};

class PickGesture : public Gesture {
 public:
  PickGesture(Scene& scene, std::span<const std::string_view> children, int& choice, Cue sound, gesture::Action then)
      : Gesture(scene), sound_(std::move(sound)), then_(std::move(then)) {
    int number = 0;
    for (const auto name : children) {
      Clip& child = scene.child(name);
      child.makeButton();
      // The capture is evaluated as each handler is made, so the third name holds 3. `choice` is
      // held by reference and must outlive the gesture.
      hooks_.on(child, events::kPress, [this, &choice, picked = ++number] {
        // Stored before finishing, so that `then` can already read the choice.
        choice = picked;
        finish(sound_, then_);
      });
    }
  }

 private:
  Cue sound_;
  gesture::Action then_;
};

}  // namespace

void Gestures::tap(std::string_view child, gesture::Tap options) {
  arm<TapGesture>(scene_.child(child), std::move(options));
}

void Gestures::pick(std::initializer_list<std::string_view> children, int& choice, Cue sound, gesture::Action then) {
  // The list's array lives only for this call, which is enough: PickGesture reads the names in its
  // constructor and stores none.
  pick(std::span(children.begin(), children.size()), choice, sound, std::move(then));
}

void Gestures::pick(std::span<const std::string_view> children, int& choice, Cue sound, gesture::Action then) {
  arm<PickGesture>(children, choice, sound, std::move(then));
}

}  // namespace ladle
