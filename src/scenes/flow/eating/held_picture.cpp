#include "scenes/flow/eating/held_picture.h"

namespace ladle {
namespace {

constexpr std::string_view kHeld = "held";
constexpr int kAfterTheSwing = -1;  ///< pinned once the hand has swung this frame

/// Poses the part so that its origin lies at `at` in the holder's parent, turned there by `turned`, wherever the
/// holder is and however it leans.
void placeAt(const Clip& holder, Clip& held, Point at, double turned) {
  const Point local = holder.parent() ? holder.toLocal(holder.parent()->toStage(at)) : at - holder.position();
  Pose pose = held.pose();
  pose.x = local.x;
  pose.y = local.y;
  pose.rotation = turned - holder.rotation();
  held.setPose(pose);
}

}  // namespace

void HeldPicture::keepLying(Clip& holder, Point lay) {
  Clip* held = holder.find(kHeld);
  if (!held) return;
  hooks_.clear();
  const auto pin = [holder = Ref<Clip>(holder), held = Ref<Clip>(held), lay, laid = held->rotation()] {
    if (holder && held) placeAt(*holder, *held, lay, laid);
  };
  pin();
  hooks_.onTick(pin, kAfterTheSwing);
}

}  // namespace ladle
