#pragma once

#include "display/geometry.h"
#include "platform/headless/headless_runner.h"
#include "platform/input.h"

namespace ladle {

/// What a player can do to a device: one finger on the screen, and the device's motion. Points are on the stage.
class Hands {
 public:
  virtual ~Hands() = default;

  /// One frame passes.
  virtual void tick() = 0;
  virtual void press(Point point) = 0;
  virtual void move(Point point) = 0;
  virtual void release(Point point) = 0;
  /// The device's reading from now on, in g.
  virtual void accel(Reading reading) = 0;
  virtual void pinch(double factor) = 0;
};

/// Hands on a headless machine, whose frames pass at once.
class HeadlessHands : public Hands {
 public:
  explicit HeadlessHands(HeadlessRunner& runner) : runner_(runner) {}

  void tick() override { runner_.tick(); }
  void press(Point point) override { runner_.press(point.x, point.y); }
  void move(Point point) override { runner_.move(point.x, point.y); }
  void release(Point point) override { runner_.release(point.x, point.y); }
  void accel(Reading reading) override { runner_.accel(reading); }
  void pinch(double factor) override { runner_.pinch(factor); }

 private:
  HeadlessRunner& runner_;
};

}  // namespace ladle
