/*
 * Puts buttons on the screen that drive a virtual sensor in place of a real one. A press either
 * starts a hold, remembered in held_, or sends a single pinch. On each tick arrange shows, places
 * and, where needed, releases the buttons.
 */
#include "app/sensor_control.h"

#include "display/runtime.h"

namespace ladle {
namespace {

using Control = VirtualSensor::Control;

struct Key {
  const char* name;
  Movement movement;
  std::optional<Control> control;  ///< what it holds; without one, it pinches
};

constexpr Key kKeys[] = {{"left", Movement::Tilt, Control::TiltLeft},
                         {"right", Movement::Tilt, Control::TiltRight},
                         {"shake", Movement::Shake, Control::Shake},
                         {"pinch", Movement::Pinch, std::nullopt}};

constexpr Point kFirstPlace{70, 700};
constexpr double kSpacing = 120;
constexpr double kPinchIn = 0.8;

}  // namespace

SensorControl::SensorControl(VirtualSensor& sensor, std::function<bool(Movement)> hasRealSensor)
    : Clip("app/sensor_control"), sensor_(sensor), hasRealSensor_(std::move(hasRealSensor)) {
  for (const Key& key : kKeys) {
    hooks().on(child(key.name), events::kPress, [this, &key] {
      // An earlier hold must end first, as held_ can remember only one. The handler may refer to
      // key because kKeys lasts as long as the program.
      letGo();
      held_ = key.control;
      held_ ? sensor_.hold(*held_, VirtualSensor::Source::Pointer, true) : sensor_.pinch(kPinchIn);
    });
  }
  hooks().onTick([this] { arrange(); });
  arrange();
}

void SensorControl::arrange() {
  Point place = kFirstPlace;
  for (const Key& key : kKeys) {
    Clip& button = child(key.name);
    button.setVisible(runtime().awaits(key.movement) && !hasRealSensor_(key.movement));
    // A hold lasts wherever the pointer wanders, but not into the next step.
    if (held_ == key.control && !(button.visible() && pointer().isDown())) letGo();
    // A hidden button takes no place, so the row has no gaps: with both tilt buttons hidden, shake
    // stands at x 70 and pinch at 190.
    if (!button.visible()) continue;
    button.setPosition(place);
    place.x += kSpacing;
  }
}

void SensorControl::letGo() {
  // held_ is emptied as the hold is released, so a second call does nothing.
  if (held_) sensor_.hold(*std::exchange(held_, std::nullopt), VirtualSensor::Source::Pointer, false);
}

}  // namespace ladle
