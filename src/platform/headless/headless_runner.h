#pragma once

#include "platform/headless/headless_platform.h"
#include "platform/program.h"

namespace ladle {

/// Runs a program on a headless platform, giving it only what a player and a device can give. Once the program has
/// asked to exit it is told so, and nothing more reaches it.
class HeadlessRunner {
 public:
  /// The screen is there from the start, as a window's is once it opens.
  HeadlessRunner(HeadlessPlatform& platform, Program& program);

  HeadlessPlatform& platform() { return platform_; }

  /// In each frame the clock moves on, answers are delivered, the current reading is sent, and the program ticks.
  void tick(int frames = 1);

  void press(double x, double y) { pointer(PointerAction::Press, x, y); }
  void move(double x, double y) { pointer(PointerAction::Move, x, y); }
  void release(double x, double y) { pointer(PointerAction::Release, x, y); }
  /// The mouse goes off the game screen.
  void leave() { pointer(PointerAction::Leave, 0, 0); }
  /// The reading that every frame sends from now on.
  void accel(Reading reading) { reading_ = reading; }
  void pinch(double factor);
  void pan(double dx, double dy);
  void key(DeviceKey key);

  void activate();
  void deactivate();
  void network(bool up);
  /// Waits, five real seconds at most, for the requests in flight and delivers their answers. No game time passes.
  void settle();

  /// Ends the application as closing its window would.
  void exit();
  bool exited() const { return exited_; }

  /// Draws what has changed.
  const Picture& screen();

 private:
  void pointer(PointerAction action, double x, double y);
  template <typename Event>
  void deliver(Event event);

  HeadlessPlatform& platform_;
  Program& program_;
  Reading reading_;
  Picture screen_;
  bool exited_ = false;
};

}  // namespace ladle
