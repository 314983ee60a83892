/*
 * Covers the loading screen while it is put away, then fades out on request or vanishes as soon as
 * that screen leaves the stage.
 */
#include "privacy/consent_backdrop.h"

#include "display/clip.h"
#include "privacy/popup_motion.h"

namespace ladle {

void ConsentBackdrop::show(const Node& loading) {
  // A second call while one is showing changes nothing.
  if (backdrop_ || !loading.parent()) return;
  Owned<Clip> made = createSymbol(Seed("privacy/consent_backdrop"));
  made->makeIntangible();
  backdrop_ = loading.parent()->add(std::move(made), loading.depth() + 1);
  going_.leave(loading, *backdrop_);
  loading_ = loading;
  watching_.onTick([this] {
    if (!loading_ || !loading_->onStage()) remove();
  });
}

void ConsentBackdrop::leave() {
  if (!backdrop_) return;
  static const Motion fade =
      popupMotion({.alpha = 0}, ConsentBackdrop::kFadeTicks, Easing::Curve::Smooth, ConsentBackdrop::kWait);
  // The backdrop may go with the game before it has faded: then nothing is touched.
  Node& backdrop = *backdrop_;
  // Runs for 12 ticks, 4 of waiting and 8 of fading, and then removes the backdrop.
  fading_.play(
      {backdrop}, kTicks, [&backdrop](int age) { backdrop.setShownOffset(fade.leaving(age)); }, [this] { remove(); });
}

void ConsentBackdrop::remove() {
  // Stops the motion and the watch first, so neither acts on a backdrop that is gone.
  fading_.stop();
  watching_.clear();
  if (backdrop_) backdrop_->remove();
  backdrop_ = {};
}

}  // namespace ladle
