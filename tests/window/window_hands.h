#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/desktop/desktop_platform.h"
#include "support/hands.h"

struct _XDisplay;  // the X server connection, whose header defines too much to include here

namespace ladle {

/// A mouse on a real window: its moves and clicks go through the X server as a person's would. A mouse cannot tilt
/// or shake the machine, so these are done by holding the game's own picture controls for them.
class WindowHands : public Hands {
 public:
  WindowHands(DesktopPlatform& desktop, Program& game);

  void tick() override { desktop_.runFrames(game_, 1); }
  void press(Point point) override;
  void move(Point point) override;
  void release(Point point) override;
  void accel(Reading reading) override;
  void pinch(double factor) override;
  /// Presses and lets go of Escape, which the game takes as the device's Back key.
  void pressEscape();
  /// Another window takes the keyboard's focus, as when the player switches to another program, and after a while
  /// the game's window gets it back. Xvfb has no window manager, so the focus is moved as one would move it.
  void leaveAndReturn();

 private:
  /// Presses a picture control of the overlay and keeps it held, or lets the held one go.
  void hold(std::optional<std::string_view> control);
  void moveMouse(Point point);
  void button(bool down);
  void focus(unsigned long window);

  DesktopPlatform& desktop_;
  Program& game_;
  std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display_;
  std::optional<std::string_view> held_;
};

}  // namespace ladle
