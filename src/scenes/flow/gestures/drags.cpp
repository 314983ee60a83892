#include "display/runtime.h"
#include "scenes/flow/gestures/gesture.h"
#include "scenes/flow/scene.h"
#include "shell/shake_help.h"
#include "shell/tool.h"

namespace ladle {
namespace {

class DropGesture : public Gesture {
 public:
  DropGesture(Scene& scene, Clip& item, gesture::Drop options)
      : Gesture(scene), options_(std::move(options)), item_(item), shadow_(item.name() + "_shadow") {
    item.makeButton();
    showWaiting(true);
    hooks_.on(item, events::kPress, [this] { take(); });
  }

 private:
  void showWaiting(bool waiting) {
    for (const auto& [name, shown] : {std::pair{"tip", waiting}, {"tip2", !waiting}, {shadow_.c_str(), waiting}}) {
      if (Clip* clip = scene_.find(name)) clip->setVisible(shown);
    }
  }

  void take() {
    home_ = item_->pose();
    depth_ = item_->depth();
    showWaiting(false);
    item_->ignorePointer();
    item_->raise();
    pointer().follow(*item_);
    held_.on(stage(), events::kRelease, [this] { putBack(); });
    held_.onTick([this] {
      if (scene_.child(options_.target).hitsShape(pointer().position())) land();
    });
  }

  /// The finger lets go: the item waits to be taken again, or, once it has landed, is done with.
  void letGoOf() {
    held_.clear();
    scene_.gestures.letGo();
    showWaiting(true);
  }

  static void goHome(Clip& item, const Pose& home, int depth) {
    item.makeButton();
    item.setDepth(depth);
    item.setPose(home);
  }

  void putBack() {
    letGoOf();
    goHome(*item_, home_, depth_);
  }

  void land() {
    letGoOf();
    item_->stop();
    if (Clip* shadow = scene_.find(shadow_)) shadow->setVisible(false);
    if (Clip* tip = scene_.find("tip")) tip->setAlpha(0);
    ShakeHelp::getInstance().stop();
    Tool::stopTip(scene_);
    // What the scene makes of the drop shows only from the next frame on. Until then the item stays where it was let
    // go; it goes home unseen as that frame begins, before the scene moves on, so that no frame shows neither.
    scene_.hooks().after(0, [item = item_, home = home_, depth = depth_] {
      if (!item) return;
      item->setVisible(false);
      goHome(*item, home, depth);
    });
    finish(options_.sound, options_.then);
  }

  void release() override { held_.clear(); }

  gesture::Drop options_;
  Ref<Clip> item_;
  std::string shadow_;
  Pose home_;
  int depth_ = 0;
  Hooks held_{scene_.watch()};
};

class DragIntoGesture : public Gesture {
 public:
  DragIntoGesture(Scene& scene, Clip& item, Rect target)
      : Gesture(scene), item_(item), home_(item.position()), frame_(scene.currentFrame()) {
    item.makeButton();
    hooks_.on(item, events::kPress, [this] {
      if (underWay()) return;
      pointer().follow(*item_);
      scene_.play();
    });
    hooks_.on(stage(), events::kMove, [this, target](Event& move) {
      if (!underWay() || !target.contains(move.point)) return;
      finish();
      // Or it would be seen at home for a frame, before the picture of its landing takes over.
      if (item_) item_->setVisible(false);
    });
    hooks_.on(stage(), events::kRelease, [this] {
      if (!underWay()) return;
      disarm();
      scene_.gotoAndPlay(frame_);
    });
  }

 private:
  bool underWay() const { return scene_.currentFrame() != frame_; }

  void release() override {
    scene_.gestures.letGo();
    if (item_) item_->setPosition(home_);
  }

  Ref<Clip> item_;
  Point home_;
  int frame_;
};

class CarryGesture : public Gesture {
 public:
  CarryGesture(Scene& scene, Clip& item, gesture::Carry options) : Gesture(scene), options_(std::move(options)) {
    // Taken up, the item leaves no shadow on the counter where it stood, as a dropped item's goes while it is held.
    if (Clip* shadow = scene.find(item.name() + "_shadow")) shadow->setVisible(false);
    item.ignorePointer();
    pointer().follow(item, {.centred = options_.centred});
    hooks_.on(stage(), events::kMove, [this](Event& move) {
      if (reaches(move.point)) finish(options_.sound, options_.then, options_.playsOn);
    });
  }

 private:
  bool reaches(Point point) const {
    return reaches(options_.target, point) || (!options_.orTarget.empty() && reaches(options_.orTarget, point));
  }

  bool reaches(std::string_view name, Point point) const {
    const Clip& target = scene_.child(name);
    return options_.reach == Reach::Shape ? target.hitsShape(point) : target.centredRect().surrounds(point);
  }

  void release() override { scene_.gestures.letGo(); }

  gesture::Carry options_;
};

}  // namespace

void Gestures::drop(std::string_view item, gesture::Drop options) {
  arm<DropGesture>(scene_.child(item), std::move(options));
}

void Gestures::dragInto(std::string_view item, std::string_view target) {
  arm<DragIntoGesture>(scene_.child(item), scene_.child(target).stageBounds());
}

void Gestures::carry(std::string_view item, gesture::Carry options) {
  arm<CarryGesture>(scene_.child(item), std::move(options));
}

void Gestures::pickUp(std::string_view zone, std::string_view item, gesture::Carry options) {
  const auto showTip = [this](std::string_view tip, bool shown) {
    if (Clip* hint = scene_.find(tip)) hint->setVisible(shown);
  };
  showTip("tip1", true);
  showTip("tip2", false);
  tap(zone, {.playsOn = false, .then = [this, showTip, item, options] {
               showTip("tip1", false);
               showTip("tip2", true);
               carry(item, options);
             }});
}

}  // namespace ladle
