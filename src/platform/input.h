#pragma once

namespace ladle {

/// The stage's size in its own units. It is stretched to whatever the screen is.
inline constexpr int kStageWidth = 1280;
inline constexpr int kStageHeight = 768;

/// `Leave`: the pointer has gone off the game screen (a mouse out of the window); its place is not read, and a button
/// held down stays down until it is released.
enum class PointerAction { Press, Move, Release, Leave };

enum class DeviceKey { Back, Menu, Search, Other };

/// An accelerometer reading in g. Held upright it reads (0, 1, 0); tipping to the left gives positive x.
struct Reading {
  double x = 0;
  double y = 1;
  double z = 0;

  bool operator==(const Reading&) const = default;
};

/// A movement of the device, or of two fingers, that the game may be waiting for.
enum class Movement { Tilt, Shake, Pinch };

}  // namespace ladle
