#include "privacy/popup_entrance.h"

#include <algorithm>

#include "privacy/popup_motion.h"
#include "privacy/widgets/qel_button.h"

namespace ladle {
namespace {

const Motion& shadeFade() {
  static const Motion fade = popupMotion({.alpha = 0}, PopupEntrance::kShadeTicks, Easing::Curve::Out);
  return fade;
}

/// A button grows from its middle: widgets keep their top left corner on their origin, so the growth is centred by
/// moving it as it scales.
Pose poppedAt(const Node& button, int age, int delay) {
  const Motion pop = popupMotion({.scaleX = 0, .scaleY = 0}, PopupEntrance::kButtonTicks, Easing::Curve::Back, delay);
  Pose offset = pop.arriving(age);
  const Rect own = button.localBounds();
  const double middleX = (own.x + own.width / 2) * button.scaleX();
  const double middleY = (own.y + own.height / 2) * button.scaleY();
  offset.x += middleX * (1 - offset.scaleX);
  offset.y += middleY * (1 - offset.scaleY);
  return offset;
}

/// A pad or a sum is one widget whose keys lie in its picture, a row of keys to each of its parts: visits each key
/// with its place in its row.
template <typename Visit>
void forEachKey(const Node& widget, Visit visit) {
  for (const auto& part : widget.children()) {
    int place = 0;
    for (const auto& key : part->children()) {
      if (key->handCursor()) visit(*key, place++);
    }
  }
}

}  // namespace

void PopupEntrance::enter(Node& shade, bool shadeWasUp, Node& panel, int after) {
  after = std::max(after, 0);
  shade.setTakesPointer(true);
  shade.setChildrenTakePointer(true);
  if (shadeWasUp) shade.setShownOffset({});
  // A popup may be taken down while it still comes in: then its entrance ends with it.
  motion_.play(
      {shade, panel}, after + kMostButtonDelay + kButtonTicks,
      [&shade, &panel, fadeShade = !shadeWasUp, after](int age) {
        if (fadeShade) shade.setShownOffset(shadeFade().arriving(age));
        step(panel, age - after);
      },
      [&shade, &panel] {
        shade.setShownOffset({});
        settle(panel);
      });
}

void PopupEntrance::step(Node& panel, int age) {
  static const Motion drop = popupMotion({.y = kPanelDrop, .alpha = 0}, kPanelTicks, Easing::Curve::Back);
  panel.setShownOffset(drop.arriving(age));
  int delay = kFirstButtonDelay;
  for (const auto& child : panel.children()) {
    const bool button = dynamic_cast<const QelButton*>(child.get()) != nullptr;
    if (button) child->setShownOffset(poppedAt(*child, age, delay));
    // Only what pops keeps the next one waiting: titles and pictures come with the panel.
    if (button || popKeys(*child, age, delay) > 0) delay = std::min(delay + kButtonStagger, kMostButtonDelay);
  }
}

int PopupEntrance::popKeys(Node& widget, int age, int delay) {
  int keys = 0;
  // The keys of a row ripple up one after another.
  forEachKey(widget, [&](Node& key, int place) {
    key.setShownOffset(poppedAt(key, age, std::min(delay + place * kKeyStagger, kMostButtonDelay)));
    ++keys;
  });
  return keys;
}

void PopupEntrance::settle(Node& panel) {
  panel.setShownOffset({});
  for (const auto& child : panel.children()) {
    child->setShownOffset({});
    forEachKey(*child, [](Node& key, int) { key.setShownOffset({}); });
  }
}

void PopupEntrance::leave(Node& shade) {
  // The game behind takes presses again at once: the fading shade is only a picture.
  shade.ignorePointer();
  motion_.play(
      {shade}, kShadeTicks, [&shade](int age) { shade.setShownOffset(shadeFade().leaving(age)); },
      [&shade] {
        shade.setVisible(false);
        shade.setShownOffset({});
      });
}

}  // namespace ladle
