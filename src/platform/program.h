#pragma once

#include <vector>

#include "platform/input.h"
#include "platform/picture.h"

namespace ladle {

/// What a backend runs. Every call comes from the game thread, one at a time.
class Program {
 public:
  virtual ~Program() = default;

  /// One frame passes: due timers fire, timelines move on, tick listeners run.
  virtual void tick() = 0;
  /// Brings `screen` up to date and says which parts changed: none when nothing did. The picture must be the one of
  /// the last call, untouched, unless its size differs.
  virtual std::vector<PixelRect> draw(Picture& screen) = 0;
  virtual bool showsHandCursor() const = 0;

  /// Positions and distances are in stage units.
  virtual void onPointer(PointerAction action, double x, double y) = 0;
  virtual void onPinch(double factor) = 0;
  virtual void onPan(double dx, double dy) = 0;
  virtual void onReading(Reading reading) = 0;
  virtual void onKey(DeviceKey key) = 0;

  virtual void onActivate() = 0;
  virtual void onDeactivate() = 0;
  virtual void onExiting() = 0;
  virtual void onNetworkChange() = 0;
};

}  // namespace ladle
