#pragma once

#include <string>
#include <string_view>

#include "display/geometry.h"
#include "platform/input.h"

namespace ladle {

class Node;

namespace events {

// Pointer events go to an object of the display and bubble to the stage.
inline constexpr std::string_view kPress = "press";
inline constexpr std::string_view kRelease = "release";
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kMove = "move";
inline constexpr std::string_view kOver = "over";
inline constexpr std::string_view kOut = "out";
// Sent to the stage alone: the pointer has gone off the game screen.
inline constexpr std::string_view kLeave = "leave";

// Sent to an object, and to all inside it, when code puts it on the stage or takes it off.
inline constexpr std::string_view kAddedToStage = "addedToStage";
inline constexpr std::string_view kRemovedFromStage = "removedFromStage";

// Sent on the runtime.
inline constexpr std::string_view kTick = "tick";
inline constexpr std::string_view kReading = "reading";
inline constexpr std::string_view kPinch = "pinch";
inline constexpr std::string_view kPan = "pan";
inline constexpr std::string_view kKey = "key";
inline constexpr std::string_view kActivate = "activate";
inline constexpr std::string_view kDeactivate = "deactivate";
inline constexpr std::string_view kExiting = "exiting";
inline constexpr std::string_view kNetworkChange = "networkChange";

}  // namespace events

/// Something that happened. An event that carries more derives from this.
struct Event {
  explicit Event(std::string_view eventType) : type(eventType) {}
  virtual ~Event() = default;

  /// The remaining listeners of the current object still run; its parents hear nothing.
  void stopPropagation() { bubbles = false; }
  /// No further listener runs.
  void stopImmediatePropagation() { stopped = true; }

  std::string type;
  Node* target = nullptr;         ///< the deepest object under the pointer
  Node* currentTarget = nullptr;  ///< the object whose listener is running
  Point point;                    ///< the pointer on the stage; for a pan, its distance
  Reading reading;
  double factor = 1;  ///< of a pinch
  DeviceKey key = DeviceKey::Other;
  bool bubbles = false;
  bool stopped = false;
};

}  // namespace ladle
