#include "scenes/flow/eating/cup_notifier.h"

namespace ladle {

CupNotifier::CupNotifier(const Seed& seed, int endFrame) : Clip(seed) {
  at(endFrame, [this] {
    stop();
    if (Node* cup = parent()) cup->dispatchEvent("endOK");
  });
}

}  // namespace ladle
