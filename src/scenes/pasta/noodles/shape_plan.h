#pragma once

#include <span>
#include <string_view>

namespace ladle {

/// What a pasta shape scene waits for on one frame.
enum class ShapeStep {
  Pick,      ///< one of the shapes `a1`, `a2`, ... is tapped, and becomes the pasta shape
  TakeTool,  ///< the tool `gensui` comes into the hand; the scene plays on
  Tap,       ///< `aa` is tapped
  MoveOver,  ///< the finger passes over `aa`
  PutTool,   ///< the tool in the hand is carried into `aa`
  Swipe,     ///< from `mc.aa_0` to `mc.aa`
  Rub,       ///< over `g`, between two labels
  EndRub,
  Chime,  ///< plays `sound`, and the scene plays on
  Hush,   ///< ends the sound `sound`, and the scene plays on
  Next,
};

struct ShapeFrame {
  int frame;
  ShapeStep step;
  std::string_view from = {};  ///< the labels between which a rub fills its gauge
  std::string_view until = {};
  const char* sound = nullptr;  ///< what a chime plays or a hush ends; a sound that a rub keeps up as it begins
};

/// One pasta shape scene: how many shapes it offers, how its taps look, and its frames.
struct ShapePlan {
  std::span<const std::string_view> shapes;
  bool tapShowsPressed;  ///< a tapped `aa` goes to its frame 2
  std::span<const ShapeFrame> frames;
  /// A clip that plays on past the scene's last frame, such as the sheet being cut: Next waits for its last frame, so
  /// that the child cannot press on with the pasta half made. Empty: Next comes on the scene's own frame.
  std::string_view nextAfter = {};
};

}  // namespace ladle
