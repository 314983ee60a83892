#include "bonus/pavolen/knife_shadow.h"

#include <cmath>
#include <numbers>

#include "display/clip.h"
#include "display/geometry.h"

namespace ladle {
namespace {

// Where the shadow lies from the hovering knife, on the screen.
constexpr Point kCast{18, 42};
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// The knife's stab, by its frames: ready, pressed down onto the board, and back up; pressed, the shadow still lies
/// `leftOff` of the way off.
struct Press {
  int ready;
  int down;
  int up;
  double leftOff;
};
constexpr Press kPress{.ready = 1, .down = 5, .up = 12, .leftOff = 0.1};

double lift(int frame) {
  if (frame <= kPress.ready || frame >= kPress.up) return 1;
  const double pressed = kPress.leftOff;
  if (frame <= kPress.down) return 1 - (1 - pressed) * (frame - kPress.ready) / (kPress.down - kPress.ready);
  return pressed + (1 - pressed) * (frame - kPress.down) / (kPress.up - kPress.down);
}

}  // namespace

void castKnifeShadow(Clip& knife) {
  Clip* cast = knife.find("cast");
  if (!cast) return;
  // The screen's offset, turned back by the knife's own turn into the knife's frame.
  const double turn = knife.rotation() * kRadiansPerDegree;
  const double share = lift(knife.currentFrame());
  cast->setShownOffset({.x = share * (kCast.x * std::cos(turn) + kCast.y * std::sin(turn)),
                        .y = share * (-kCast.x * std::sin(turn) + kCast.y * std::cos(turn))});
}

}  // namespace ladle
