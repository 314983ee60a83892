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

// The knife's stab, by its frames: ready on its first, pressed down onto the board on the frame it names `down` and
// back up on `up`; pressed, the shadow still lies this share of the way off.
constexpr int kReady = 1;
constexpr double kLeftOff = 0.1;

double lift(const Clip& knife) {
  const int frame = knife.currentFrame();
  const int down = knife.requireLabel("down");
  const int up = knife.requireLabel("up");
  if (frame <= kReady || frame >= up) return 1;
  if (frame <= down) return 1 - (1 - kLeftOff) * (frame - kReady) / (down - kReady);
  return kLeftOff + (1 - kLeftOff) * (frame - down) / (up - down);
}

}  // namespace

void castKnifeShadow(Clip& knife) {
  Clip* cast = knife.find("cast");
  if (!cast) return;
  // The screen's offset, turned back by the knife's own turn into the knife's frame.
  const double turn = knife.rotation() * kRadiansPerDegree;
  const double share = lift(knife);
  cast->setShownOffset({.x = share * (kCast.x * std::cos(turn) + kCast.y * std::sin(turn)),
                        .y = share * (-kCast.x * std::sin(turn) + kCast.y * std::cos(turn))});
}

}  // namespace ladle
