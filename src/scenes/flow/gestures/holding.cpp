/*
 * Turns holding a tool over a zone into steps of the scene. The press and release handlers switch
 * the held state and the pointer's following, while the tick handler reads that state and drives
 * the sound, the hints, the jet and the count. The gesture does not finish itself: it goes on
 * stepping frames until it is disarmed from elsewhere.
 */
#include "display/runtime.h"
#include "scenes/flow/gestures/gesture.h"
#include "scenes/flow/scene.h"

namespace ladle {
namespace {

constexpr double kHintAboveTool = 140;

class HoldGesture : public Gesture {
 public:
  HoldGesture(Scene& scene, gesture::Hold options)
      : Gesture(scene), options_(std::move(options)), tool_(scene.child(options_.tool)) {
    showHint("tip2", true);
    showHint("tip", false);
    showJet(false);
    hooks_.on(*tool_, events::kPress, [this] { take(); });
    hooks_.on(*tool_, events::kRelease, [this] { putDown(); });
    hooks_.onTick([this] { tick(); });
    // Starts as if the tool were already pressed, so it follows the pointer before any press event
    // comes.
    take();
  }

 private:
  void take() {
    held_ = true;
    if (tool_) pointer().follow(*tool_, {.centred = true});
  }

  void putDown() {
    held_ = false;
    ticks_ = 0;
    showJet(false);
    scene_.gestures.letGo();
    if (Clip* tip2 = scene_.find("tip2"); tip2 && tool_) {
      tip2->setPosition({tool_->x(), tool_->y() - kHintAboveTool});
      tip2->setVisible(true);
    }
  }

  void tick() {
    if (!held_) {
      // The exchange makes the stop happen once, on the first tick after letting go.
      if (std::exchange(sounding_, false)) scene_.sounds.stop(options_.sound);
      return;
    }
    if (!std::exchange(sounding_, true)) {
      Cue spray;
      spray.name = options_.sound;
      scene_.sounds.once(spray);
    }
    showHint("tip2", false);
    showJet(true);
    const bool over = tool_ && scene_.child(options_.zone).centredRect().surrounds(tool_->position());
    showHint("tip", !over);
    // Ticks off the zone pause the count without resetting it. At 8 ticks per step, 5 over the
    // zone, a stray and 3 more make a step.
    if (over && ++ticks_ == options_.ticksPerStep) {
      ticks_ = 0;
      // A step that ends the tool's span lets its picture go away as it was: without the jet, for the work is done.
      showJet(false);
      scene_.nextFrame();
      // The new frame may have ended this gesture, so the jet comes back only while it is still
      // armed.
      if (armed()) showJet(true);
    }
  }

  void showHint(const char* name, bool shown) {
    if (Clip* hint = scene_.find(name)) hint->setVisible(shown);
  }

  void showJet(bool shown) {
    if (!options_.jet.empty() && tool_) tool_->child(options_.jet).setVisible(shown);
  }

  void release() override {
    scene_.sounds.stop(options_.sound);
    showJet(false);
    scene_.gestures.letGo();
  }

  gesture::Hold options_;
  Ref<Clip> tool_;
  bool held_ = false;
  bool sounding_ = false;
  int ticks_ = 0;
};

}  // namespace

void Gestures::hold(gesture::Hold options) { arm<HoldGesture>(std::move(options)); }

}  // namespace ladle
