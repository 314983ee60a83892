#include "bonus/millory/bag_hop.h"

namespace ladle {
namespace {

Point centre(const Clip& trip) {
  const Rect box = trip.stageBounds();
  return {box.x + box.width / 2, box.y + box.height / 2};
}

/// A bag held at its nozzle point through the hop begins to pipe; one sent home meanwhile goes on home.
void pipeIfHeld(Clip& trip) {
  const int piping = trip.labelFrame("pipes");
  if (!trip.isPlaying() && trip.currentFrame() == piping - 1) trip.gotoAndPlay(piping);
}

}  // namespace

void BagHop::start(Clip& from, Clip& to) {
  const Point where = centre(from);
  finish();
  from.gotoAndStop(from.totalFrames());
  // The bag goes on to the new place: the old trip is not seen flying home with a second one.
  from.setVisible(false);
  to.setVisible(true);
  // The trip's last frame on the way out holds the bag at its nozzle point, where it begins to pipe.
  const int piping = to.labelFrame("pipes");
  if (piping <= 1) return;
  to.gotoAndStop(piping - 1);
  trip_ = to;
  rest_ = to.position();
  offset_ = to.toLocal(where) - to.toLocal(centre(to));
  ticks_ = kTicks;
  to.setPosition(rest_ + offset_);
}

void BagHop::tick() {
  Clip* trip = trip_.get();
  if (!trip || ticks_ <= 0) return;
  --ticks_;
  const double left = static_cast<double>(ticks_) / kTicks;
  // Eases out: fast from the old place, slowing as the nozzle comes down on the new one.
  trip->setPosition(rest_ + offset_ * (left * left));
  if (ticks_ == 0) pipeIfHeld(*trip);
}

void BagHop::finish() {
  if (Clip* trip = trip_.get(); trip && ticks_ > 0) {
    trip->setPosition(rest_);
    pipeIfHeld(*trip);
  }
  trip_ = {};
  ticks_ = 0;
}

}  // namespace ladle
