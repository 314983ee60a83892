/*
 * Moves the scene on by pointer movement over a zone, in two ways. Rubbing lets a random share of
 * the moves through, keeps its sound going and fills a gauge from the scene's current frame;
 * stirring counts the moves exactly and can step the scene, play it or leave it alone. Neither
 * gesture finishes itself, and a rub is closed from outside through endRub.
 */
#include "display/runtime.h"
#include "platform/chance.h"
#include "scenes/flow/gestures/gesture.h"
#include "scenes/flow/scene.h"
#include "shell/shake_help.h"
#include "shell/tool.h"

namespace ladle {
namespace {

constexpr int kMovesPerRub = 4;
constexpr Millis kPauseAfterRub = 250;

class RubGesture : public Gesture {
 public:
  RubGesture(Scene& scene, gesture::Rub options)
      : Gesture(scene), options_(std::move(options)), zone_(scene.child(options_.zone)), gauge_(scene.find("loading")) {
    zone_->makeButton();
    scene.gestures.follow(kFollowerName, true);
    showProgress();
    hooks_.on(stage(), events::kMove, [this] {
      // A rub is drawn by chance, not counted: a move passes when the draw below 4 gives 0, and
      // only then is the zone's shape tested.
      if (platform().chance().below(kMovesPerRub) == 0 && onZone()) step();
    });
    if (Clip* tool = scene.find(kFollowerName); tool && tool->totalFrames() == 2) {
      hooks_.onTick([this, tool = Ref<Clip>(tool)] {
        // A tool with exactly two frames shows the second while over the zone and the first
        // elsewhere, checked each tick so that it is right even without a move.
        if (tool) tool->gotoAndStop(onZone() ? 2 : 1);
      });
    }
  }

 private:
  bool onZone() const { return zone_ && zone_->hitsShape(pointer().position()); }

  void step() {
    scene_.sounds.keepUp(options_.sound);
    if (options_.eachStep) options_.eachStep();
    scene_.nextFrame();
    showProgress();
  }

  void showProgress() const {
    const int first = scene_.labelFrame(options_.from);
    const int last = scene_.labelFrame(options_.until);
    // With labels at frames 10 and 30, frame 15 gives 5 of 20. Labels that span no frames leave
    // the gauge untouched.
    if (gauge_ && last > first)
      Tool::on_scale_Change(*gauge_, scene_.currentFrame() - first, last - first, options_.gaugeWidth);
  }

  void release() override {
    scene_.sounds.stop(options_.sound);
    scene_.gestures.letGo();
    if (zone_) Tool::stopAlls(*zone_);
  }

  gesture::Rub options_;
  Ref<Clip> zone_;
  Ref<Clip> gauge_;
};

class StirGesture : public Gesture {
 public:
  StirGesture(Scene& scene, gesture::Stir options) : Gesture(scene), options_(std::move(options)) {
    Clip& zone = scene.child(options_.zone);
    if (!options_.tool.empty()) takeTool(scene.child(options_.tool));
    scene.sounds.loop(options_.loop);
    hooks_.on(zone, events::kMove, [this] {
      // With movesPerStep at 3, moves 3, 6 and 9 make steps. It must not be 0, since it divides
      // the count.
      if (++moves_ % options_.movesPerStep == 0) step();
    });
    if (options_.loopInside.empty()) return;
    // The rectangle is taken once, when the gesture starts, so it stays put if the zone moves
    // later.
    hooks_.on(stage(), events::kMove,
              [this, area = zone.centredRect()](Event& move) { sound(area.surrounds(move.point)); });
    hooks_.on(zone, events::kRelease, [this] { sound(false); });
  }

 private:
  void takeTool(Clip& tool) {
    Following how{.centred = true};
    if (!options_.box.empty()) how.within = scene_.child(options_.box).centredRect();
    // The tool sits right under the pointer, so it must let the moves through to the zone.
    tool.ignorePointer();
    pointer().follow(tool, how);
  }

  void step() {
    scene_.sounds.once(options_.stepSound);
    if (options_.eachStep) options_.eachStep();
    if (options_.advance == Advance::Step) scene_.nextFrame();
    if (options_.advance == Advance::PlayOn) scene_.play();
  }

  void sound(bool on) {
    // Moves come in streams; only a change of state reaches the sounds, so the loop is not started
    // anew at each move.
    if (std::exchange(sounding_, on) == on) return;
    on ? scene_.sounds.loop(options_.loopInside) : scene_.sounds.stop(options_.loopInside);
  }

  void release() override {
    scene_.sounds.stop(options_.loop);
    sound(false);
    if (!options_.tool.empty()) scene_.gestures.letGo();
  }

  gesture::Stir options_;
  int moves_ = 0;
  bool sounding_ = false;
};

}  // namespace

void Gestures::rub(gesture::Rub options) { arm<RubGesture>(std::move(options)); }

void Gestures::endRub() {
  end();
  ShakeHelp::getInstance().stop();
  Tool::stopTip(scene_);
  // The scene plays on only after a pause of 250 ms, once the gesture, the shake help and the tip
  // have been stopped.
  pause_.after(kPauseAfterRub, [this] { scene_.play(); });
}

void Gestures::stir(gesture::Stir options) { arm<StirGesture>(std::move(options)); }

}  // namespace ladle
