/*
 * Runs the shape step from a table of frames, with one class for each dish supplying its own plan.
 * The constructor hangs a handler on each frame, and on arrival the handler arms the gesture or
 * changes the sound. The Next entry takes a separate path, because it may have to wait for a child
 * clip that is still playing. Rubbing also advances the drawn dough, one frame for each counted
 * step.
 */
#include "scenes/pasta/noodles/shape_scene.h"

#include <array>

#include "shell/choices.h"

namespace ladle {
namespace {

using enum ShapeStep;

constexpr std::array<std::string_view, 3> kShapes{"a1", "a2", "a3"};

constexpr std::array<ShapeFrame, 12> kNoodleFrames{{
    {26, Pick},
    {35, TakeTool},  // the rolling pin
    {43, Tap},
    {44, Rub, "a1", "a2"},  // rolled flat
    {62, EndRub},
    {64, Tap},
    {65, PutTool},          // the pin goes back in its crock
    {75, Tap},              // the cutting wheel
    {76, Rub, "a3", "a4"},  // cut into shapes
    {114, EndRub},
    {115, Chime, {}, {}, "Tan"},
    {116, Next},
}};

// The rub's sound starts on 47 and is not ended by EndRub on 86, so the Hush on 89 has to name the
// same sound.
constexpr std::array<ShapeFrame, 10> kLayeredFrames{{
    {20, Pick},
    {34, Swipe},  // the ball pressed flat
    {36, Tap},    // the rolling pin
    {37, PutTool},
    {46, MoveOver},
    {47, Rub, "a1", "a2", "dough_processing"},  // rolled into a sheet
    {86, EndRub},
    {88, MoveOver},
    {89, Hush, {}, {}, "dough_processing"},
    {90, Next},
}};

}  // namespace

// The plan is copied into the scene because handlers read its shapes, tap style and clip name long
// after construction.
ShapeScene::ShapeScene(const Seed& seed, const ShapePlan& plan) : Scene(seed), plan_(plan) {
  for (const ShapeFrame& frame : plan_.frames) {
    if (frame.step == Next) {
      nextWhenMade(frame.frame);
    } else {
      // The entry is captured by value, so the handler does not depend on the loop variable.
      at(frame.frame, [this, frame] { arm(frame); });
    }
  }
}

void ShapeScene::nextWhenMade(int frame) {
  if (plan_.nextAfter.empty()) return nextAt(frame);
  at(frame, [this] {
    stop();
    // A clip that is absent or already finished shows Next at once, so the player is not left
    // waiting. Otherwise Next comes with the clip's last frame.
    Clip* making = find(plan_.nextAfter);
    if (!making || making->onLastFrame()) return host().showNext();
    making->at(making->totalFrames(), [this] { host().showNext(); });
  });
}

void ShapeScene::arm(const ShapeFrame& frame) {
  const gesture::Tap tap{.sound = restarted("Tan"), .showsPressed = plan_.tapShowsPressed, .follower = Follower::Stays};
  switch (frame.step) {
    case Pick: return gestures.pick(plan_.shapes, choices().pastaID);
    case TakeTool: return gestures.follow();
    case Tap: return gestures.tap("aa", tap);
    case MoveOver: {
      gesture::Tap byMove = tap;
      byMove.byMove = true;
      return gestures.tap("aa", byMove);
    }
    case PutTool: return gestures.carry(kFollowerName, {.target = "aa"});
    case Swipe: return gestures.swipe();
    case Rub:
      if (frame.sound) sounds.loop(frame.sound);
      if (Clip* dough = find("mcc")) dough->setAlpha(1);
      return gestures.rub(
          {.sound = "Ca", .eachStep = [this] { rollDough(); }, .from = frame.from, .until = frame.until});
    case EndRub: return gestures.endRub();
    case Chime: return sounds.once(restarted(frame.sound));
    case Hush: return sounds.stop(frame.sound);
    // The constructor routes Next to nextWhenMade, so this case only completes the switch.
    case Next: return;
  }
}

void ShapeScene::rollDough() {
  Clip* rolled = find("mcc.mc");
  if (!rolled) return;
  rolled->gotoAndStop(rolled->currentFrame() + 1);
  // The frame is read again after the move, so the inner clip matches it: from frame 3, both end
  // up on 4.
  if (Clip* inner = rolled->find("mc")) inner->gotoAndStop(rolled->currentFrame());
}

// No nextAfter is given, so Next comes on frame 116 itself.
NoodleShapes::NoodleShapes(const Seed& seed)
    : ShapeScene(seed, {.shapes = std::span(kShapes).first(3), .tapShowsPressed = false, .frames = kNoodleFrames}) {}

LayeredShapes::LayeredShapes(const Seed& seed)
    : ShapeScene(seed, {.shapes = std::span(kShapes).first(2),
                        .tapShowsPressed = true,
                        .frames = kLayeredFrames,
                        .nextAfter = "sheet"}) {}

}  // namespace ladle
