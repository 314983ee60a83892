#include "scenes/flow/button_arrival.h"

#include <vector>

#include "display/library/timeline.h"

namespace ladle {
namespace {

constexpr int kPopTicks = 9;  ///< as long as a timeline's `pop`

Pose popped(int age) {
  Motion pop;
  pop.offset = {.scaleX = 0, .scaleY = 0};
  pop.ticks = kPopTicks;
  pop.easing.curve = Easing::Curve::Back;
  return pop.arriving(age);
}

}  // namespace

void ButtonArrival::show(std::initializer_list<Clip*> buttons) {
  std::vector<Ref<Clip>> arriving;
  std::vector<Ref<const Node>> watched;
  for (Clip* button : buttons) {
    if (!button || button->visible()) continue;
    button->setVisible(true);
    arriving.emplace_back(button);
    watched.emplace_back(button);
  }
  if (arriving.empty()) return;
  // One movement at a time: buttons still popping from a call before are settled first.
  motion_.stop();
  settle();
  popping_ = std::move(arriving);
  motion_.play(
      std::move(watched), kPopTicks,
      [this](int age) {
        for (const Ref<Clip>& button : popping_) button->setShownOffset(popped(age));
      },
      [this] { settle(); });
}

void ButtonArrival::settle() {
  for (const Ref<Clip>& button : popping_) {
    if (button) button->setShownOffset({});
  }
  popping_.clear();
}

}  // namespace ladle
