#include "scenes/dishes/ice_cream/ice_cream_begin.h"

#include "icecream/app.h"
#include "shell/game_main.h"

namespace ladle {
namespace {

constexpr double kClearance = 12;  ///< between the host's sound button and the game's logo, on the stage

}  // namespace

IceCreamBegin::IceCreamBegin(const Seed& seed) : Scene(seed) {
  at(1, [this] {
    stop();
    iceCreamMain_ = add(create<icecream::Main>());
    polling_.onTick([this] {
      keepSoundButtonClear();
      checkForEnd();
    });
  });
}

void IceCreamBegin::checkForEnd() {
  if (!iceCreamMain_ || !iceCreamMain_->end()) return;
  polling_.clear();
  host().onNext();
}

void IceCreamBegin::keepSoundButtonClear() {
  // The game lays its logo in the top-left corner, where the host keeps its sound button: the logo moves along.
  Clip* logo = iceCreamMain_ ? iceCreamMain_->find("game.gui.btnLogo") : nullptr;
  const Node* sound = gameMain().find("main.btnSound");
  if (!logo || !sound || logo == clearedLogo_.get()) return;
  clearedLogo_ = *logo;
  const Rect button = sound->stageBounds();
  const Rect taken = logo->stageBounds();
  const double shortBy = button.right() + kClearance - taken.x;
  if (shortBy <= 0 || taken.y > button.bottom()) return;
  const Node& frame = *logo->parent();
  logo->setX(logo->x() + frame.toLocal({taken.x + shortBy, taken.y}).x - frame.toLocal({taken.x, taken.y}).x);
}

void IceCreamBegin::distory() {
  polling_.clear();
  if (iceCreamMain_) iceCreamMain_->remove();
  iceCreamMain_ = {};
  Scene::distory();
}

}  // namespace ladle
