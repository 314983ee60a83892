#include "scenes/dishes/ice_cream/ice_cream_begin.h"

#include "icecream/app.h"

namespace ladle {

IceCreamBegin::IceCreamBegin(const Seed& seed) : Scene(seed) {
  at(1, [this] {
    stop();
    iceCreamMain_ = add(create<icecream::Main>());
    polling_.onTick([this] { checkForEnd(); });
  });
}

void IceCreamBegin::checkForEnd() {
  if (!iceCreamMain_ || !iceCreamMain_->end()) return;
  polling_.clear();
  host().onNext();
}

void IceCreamBegin::distory() {
  polling_.clear();
  if (iceCreamMain_) iceCreamMain_->remove();
  iceCreamMain_ = {};
  Scene::distory();
}

}  // namespace ladle
