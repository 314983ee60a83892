#include "scenes/dishes/pizza/knife_laid_away.h"

#include "display/library/easing.h"

namespace ladle {
namespace {

constexpr Point kLaid{470, 640};  ///< on the board's near edge, where it lay before it was taken
constexpr double kLaidTurn = 0;   ///< flat, blade to the right
constexpr Millis kLayDown = 100;  ///< the three frames before the board sets off
constexpr Millis kCarry = 240;    ///< as long as the board takes to leave, and with the same easing
constexpr double kCarriedTo = -1000;

}  // namespace

void KnifeLaidAway::start(Clip& knife) {
  hooks_.clear();
  const Ref<Clip> held(&knife);
  const Pose from = knife.pose();
  const auto carry = [this, held] {
    hooks_.tween(0, 1, kCarry, [held](double time) {
      if (held) held->setX(kLaid.x + kCarriedTo * Easing{.curve = Easing::Curve::In}(time));
    });
  };
  hooks_.tween(
      0, 1, kLayDown,
      [held, from](double time) {
        if (!held) return;
        const double share = Easing{.curve = Easing::Curve::Smooth}(time);
        held->setPosition({from.x + (kLaid.x - from.x) * share, from.y + (kLaid.y - from.y) * share});
        held->setRotation(from.rotation + (kLaidTurn - from.rotation) * share);
      },
      carry);
}

}  // namespace ladle
