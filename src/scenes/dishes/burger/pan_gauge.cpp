/*
 * Stops itself at two frames, playing its parent scene on at the first.
 */
#include "scenes/dishes/burger/pan_gauge.h"

namespace ladle {

PanGauge::PanGauge(const Seed& seed) : Clip(seed) {
  at(kFirstSide, [this] {
    stop();
    if (auto* scene = dynamic_cast<Clip*>(parent())) scene->play();
  });
  at(kSecondSide, [this] { stop(); });
}

}  // namespace ladle
