#include "scenes/flow/eating/cup_notifier.h"

namespace ladle {

CupNotifier::CupNotifier(const Seed& seed, int endFrame) : Clip(seed) {
  at(endFrame, [this] {
    stop();
    // The cup clip is the first named clip above: groups of layers between are unnamed parts of it.
    Node* cup = parent();
    while (cup && cup->name().empty()) cup = cup->parent();
    if (cup) cup->dispatchEvent("endOK");
  });
}

}  // namespace ladle
