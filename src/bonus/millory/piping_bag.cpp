/*
 * Steers a bag's two clips by frame labels alone; the current frame is the only state.
 */
#include "bonus/millory/piping_bag.h"

#include "display/clip.h"

namespace ladle::piping_bag {

bool pipes(const Clip& trip) { return trip.currentFrame() < trip.labelFrame("back"); }

bool underWay(const Clip& trip) { return !trip.onLastFrame(); }

// With `pipes` at 5 and `back` at 20, a trip on frame 2 jumps to 20 + (5 - 1 - 2) = 22.
void sendHome(Clip& trip) {
  const int piping = trip.labelFrame("pipes");
  const int back = trip.labelFrame("back");
  const int frame = trip.currentFrame();
  if (piping <= 0 || back <= piping || frame >= back) return;
  // The way out ends where piping begins, and the way back is as long.
  trip.gotoAndPlay(frame < piping ? back + (piping - 1 - frame) : back);
}

void standInGlass(Clip& pipe, bool inGlass) {
  const int out = pipe.labelFrame("out");
  // PipingStep asks on every tick, so a bag already as wanted is left alone; jumping again would
  // cut off its shake.
  if (out <= 0 || (pipe.currentFrame() == out) != inGlass) return;
  pipe.gotoAndStop(inGlass ? 1 : out);
}

void refuse(Clip& pipe) {
  const int shake = pipe.labelFrame("no");
  if (shake > 0 && pipe.currentFrame() != pipe.labelFrame("out")) pipe.gotoAndPlay(shake);
}

}  // namespace ladle::piping_bag
