/*
 * Drives a program by hand, one device event at a time. Input, frames and network answers go
 * through `deliver`, which drops them once the run has ended and checks after each one whether the
 * program has asked the device to exit.
 */
#include "platform/headless/headless_runner.h"

namespace ladle {

constexpr std::chrono::seconds kSettlePatience{5};

HeadlessRunner::HeadlessRunner(HeadlessPlatform& platform, Program& program)
    : platform_(platform),
      program_(program),
      screen_(platform.device().info().screenWidth, platform.device().info().screenHeight) {}

template <typename Event>
void HeadlessRunner::deliver(Event event) {
  if (exited_) return;
  event();
  if (platform_.device().exitRequested) exit();
}

void HeadlessRunner::tick(int frames) {
  for (int frame = 0; frame < frames && !exited_; ++frame) {
    // Three separate deliveries, so that an exit asked for in one step keeps the rest of the frame
    // from the program.
    deliver([&] { platform_.advanceFrame(); });
    deliver([&] { program_.onReading(reading_); });
    deliver([&] { program_.tick(); });
  }
}

void HeadlessRunner::pointer(PointerAction action, double x, double y) {
  deliver([&] { program_.onPointer(action, x, y); });
}

void HeadlessRunner::pinch(double factor) {
  deliver([&] { program_.onPinch(factor); });
}

void HeadlessRunner::pan(double dx, double dy) {
  deliver([&] { program_.onPan(dx, dy); });
}

void HeadlessRunner::key(DeviceKey key) {
  deliver([&] { program_.onKey(key); });
}

void HeadlessRunner::activate() {
  deliver([&] { program_.onActivate(); });
}

void HeadlessRunner::deactivate() {
  deliver([&] { program_.onDeactivate(); });
  // Outside `deliver`, so the stores are flushed even after the exit.
  platform_.stores().flushAll();
}

void HeadlessRunner::network(bool up) {
  if (platform_.network().setLinkUp(up)) deliver([&] { program_.onNetworkChange(); });
}

void HeadlessRunner::settle() {
  deliver([&] {
    platform_.network().settle(kSettlePatience);
    platform_.saveDialog().pump();
  });
}

void HeadlessRunner::exit() {
  // The flag is set before the program is told, so a call to `exit` from inside `onExiting`
  // returns here.
  if (std::exchange(exited_, true)) return;
  program_.onExiting();
  platform_.stores().flushAll();
}

const Picture& HeadlessRunner::screen() {
  program_.draw(screen_);
  return screen_;
}

}  // namespace ladle
