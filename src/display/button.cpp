/*
 * Shrinks a clip to nine tenths when it is pressed and restores it when the pointer leaves it or
 * is released, which is heard on the stage and the overlay too, not just on the clip.
 */
#include "display/button.h"

#include "display/runtime.h"

namespace ladle {
namespace {

constexpr double kPressedScale = 0.9;
constexpr int kBeforeTheGame = 1000;

}  // namespace

Button::Button(const Seed& seed) : Clip(seed) {
  makeButton();
  feedback_.on(
      *this, events::kPress, [this] { setPressed(true); }, kBeforeTheGame);
  feedback_.on(
      *this, events::kOut, [this] { setPressed(false); }, kBeforeTheGame);
  feedback_.on(
      stage(), events::kRelease, [this] { setPressed(false); }, kBeforeTheGame);
  feedback_.on(
      runtime().overlay(), events::kRelease, [this] { setPressed(false); }, kBeforeTheGame);
}

void Button::setPressed(bool pressed) { setShownScale(pressed ? kPressedScale : 1); }

}  // namespace ladle
