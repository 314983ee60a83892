#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/desktop/window.h"
#include "platform/log.h"
#include "platform/virtual_sensor.h"

namespace ladle {

/// Turns mouse, fingers, keys and the accelerometer into what a program hears. The first finger arrives as a mouse.
class DesktopInput {
 public:
  DesktopInput(const Window& window, const Clock& clock, Log& log, VirtualSensor& sensor);

  /// Whether the player can make this movement without the virtual sensor.
  bool hasRealSensor(Movement movement) const;

  void handle(const SDL_Event& event, Program& program);
  /// Sends the latest move if it is due. Moves are thinned out, or a fast mouse would finish a stir at once.
  void pumpMove(Program& program);
  /// The mouse has gone out of the window.
  void leave(Program& program);
  bool moveWaiting() const { return move_.has_value(); }
  /// Once a frame.
  void sendReading(Program& program);

 private:
  void sendMove(Program& program);
  void onButton(const SDL_MouseButtonEvent& button, Program& program);
  void onKey(const SDL_KeyboardEvent& key, Program& program);
  void onFinger(const SDL_TouchFingerEvent& finger, Program& program);

  const Window& window_;
  const Clock& clock_;
  Log& log_;
  VirtualSensor& sensor_;
  std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> accelerometer_{nullptr, SDL_SensorClose};
  bool touched_ = false;
  std::optional<SDL_FPoint> move_;
  Millis nextMove_ = 0;
};

}  // namespace ladle
