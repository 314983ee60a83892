/*
 * Turns SDL events into pointer, key, pinch, pan and sensor calls on the program. Mouse motion is
 * held back and sent at intervals, while buttons and keys go out at once. Wheel and tilt keys feed
 * the virtual sensor, whose pinches and readings leave through `sendReading`; a real accelerometer
 * takes precedence for readings.
 */
#include "platform/desktop/desktop_input.h"

#include <fmt/format.h>

#include <cmath>

namespace ladle {
namespace {

constexpr Millis kMoveInterval = 16;
constexpr double kWheelPinch = 0.9;  // a notch towards the player

}  // namespace

DesktopInput::DesktopInput(const Window& window, const Clock& clock, Log& log, VirtualSensor& sensor)
    : window_(window), clock_(clock), log_(log), sensor_(sensor) {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  // Goes on to the next accelerometer when one fails to open. With none, `accelerometer_` stays
  // null and readings come from the virtual sensor.
  for (int index = 0; index < SDL_NumSensors() && !accelerometer_; ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) accelerometer_.reset(SDL_SensorOpen(index));
  }
}

bool DesktopInput::hasRealSensor(Movement movement) const {
  // For pinches this follows the latest left button event, so a mouse click after a touch turns it
  // back to false.
  return movement == Movement::Pinch ? touched_ : accelerometer_ != nullptr;
}

void DesktopInput::handle(const SDL_Event& event, Program& program) {
  switch (event.type) {
    // Overwrites a position not yet sent, so a burst of motion becomes one move to the latest
    // point.
    case SDL_MOUSEMOTION: move_ = window_.toStage(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: onButton(event.button, program); break;
    case SDL_MOUSEWHEEL:
      // SDL counts notches towards the player as negative: -1 gives 0.9, -2 gives 0.81, and +1
      // gives about 1.11.
      if (event.wheel.y != 0) sensor_.pinch(std::pow(kWheelPinch, -event.wheel.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: onKey(event.key, program); break;
    case SDL_FINGERMOTION: onFinger(event.tfinger, program); break;
  }
}

void DesktopInput::pumpMove(Program& program) {
  if (clock_.now() >= nextMove_) sendMove(program);
}

void DesktopInput::leave(Program& program) {
  // Sends the held position regardless of the interval, so that no move follows the leave.
  sendMove(program);
  program.onPointer(PointerAction::Leave, 0, 0);
}

void DesktopInput::sendMove(Program& program) {
  if (!move_) return;
  nextMove_ = clock_.now() + kMoveInterval;
  program.onPointer(PointerAction::Move, move_->x, move_->y);
  move_.reset();
}

void DesktopInput::onButton(const SDL_MouseButtonEvent& button, Program& program) {
  if (button.button != SDL_BUTTON_LEFT) return;
  // SDL also reports touches as mouse buttons, marked with this id.
  touched_ = button.which == SDL_TOUCH_MOUSEID;
  // The program must hear of the pointer's last move before the press or release that follows it.
  sendMove(program);
  const SDL_FPoint point = window_.toStage(button.x, button.y);
  if (button.state == SDL_PRESSED) log_.note(fmt::format("[Input] press at {:.0f}, {:.0f}", point.x, point.y));
  program.onPointer(button.state == SDL_PRESSED ? PointerAction::Press : PointerAction::Release, point.x, point.y);
}

void DesktopInput::onKey(const SDL_KeyboardEvent& key, Program& program) {
  // Repeats of a held key would send Back or Menu again and again.
  if (key.repeat) return;
  const bool down = key.state == SDL_PRESSED;
  // Needs the release as well as the press, or the control would stay held; `send` acts on the
  // press alone.
  const auto hold = [&](VirtualSensor::Control control) {
    sensor_.hold(control, VirtualSensor::Source::Keyboard, down);
  };
  const auto send = [&](DeviceKey deviceKey) {
    if (!down) return;
    log_.note(fmt::format("[Input] key {}", SDL_GetKeyName(key.keysym.sym)));
    program.onKey(deviceKey);
  };
  switch (key.keysym.sym) {
    case SDLK_LEFT: return hold(VirtualSensor::Control::TiltLeft);
    case SDLK_RIGHT: return hold(VirtualSensor::Control::TiltRight);
    case SDLK_SPACE: return hold(VirtualSensor::Control::Shake);
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return send(DeviceKey::Back);
    case SDLK_APPLICATION:
    case SDLK_MENU: return send(DeviceKey::Menu);
    case SDLK_AC_SEARCH: return send(DeviceKey::Search);
  }
}

void DesktopInput::onFinger(const SDL_TouchFingerEvent& finger, Program& program) {
  if (SDL_GetNumTouchFingers(finger.touchId) != 2) return;
  const SDL_Finger* first = SDL_GetTouchFinger(finger.touchId, 0);
  // The finger that did not cause this event is the fixed end of the span.
  const SDL_Finger* other = first->id == finger.fingerId ? SDL_GetTouchFinger(finger.touchId, 1) : first;
  const auto spanFrom = [other](float x, float y) {
    // Touch coordinates run from 0 to 1 on both axes, so they are scaled to the stage before
    // distances are measured.
    return std::hypot((x - other->x) * kStageWidth, (y - other->y) * kStageHeight);
  };
  // Subtracting the movement gives the earlier position. With the other finger at x 0.2 and this
  // one going from 0.4 to 0.6 at the same height, the span doubles and the factor is 2.
  const double before = spanFrom(finger.x - finger.dx, finger.y - finger.dy);
  if (before > 0) program.onPinch(spanFrom(finger.x, finger.y) / before);
  // Each finger sends its own event, so each counts half: two fingers moving 0.1 to the right pan
  // by 0.1 of the stage in all.
  program.onPan(finger.dx * kStageWidth / 2, finger.dy * kStageHeight / 2);
}

void DesktopInput::sendReading(Program& program) {
  // Wheel pinches are delivered whether or not there is a real accelerometer.
  if (const auto factor = sensor_.takePinch()) program.onPinch(*factor);
  float axes[3];
  if (accelerometer_ && SDL_SensorGetData(accelerometer_.get(), axes, 3) == 0) {
    // SDL reports metres per second squared; dividing turns 9.80665 into 1.
    program.onReading({axes[0] / SDL_STANDARD_GRAVITY, axes[1] / SDL_STANDARD_GRAVITY, axes[2] / SDL_STANDARD_GRAVITY});
  } else {
    program.onReading(sensor_.step());
  }
}

}  // namespace ladle
