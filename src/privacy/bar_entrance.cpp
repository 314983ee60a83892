#include "privacy/bar_entrance.h"

#include "privacy/popup_motion.h"

namespace ladle {

void BarEntrance::enter(Node& bar) {
  static const Motion rise = popupMotion({.y = kRise}, kTicks, Easing::Curve::Back);
  // The bar may be taken down while it still comes in: then nothing is touched.
  motion_.play(
      {bar}, kTicks,
      [&bar](int age) {
        for (const auto& layer : bar.children()) layer->setShownOffset(rise.arriving(age));
      },
      [&bar] { settle(bar); });
}

void BarEntrance::settle(Node& bar) {
  for (const auto& layer : bar.children()) layer->setShownOffset({});
}

}  // namespace ladle
