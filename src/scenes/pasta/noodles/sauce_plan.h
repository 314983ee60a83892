#pragma once

#include <array>
#include <span>

namespace ladle {

/// What a sauce scene waits for on one frame.
enum class SauceStep {
  None,     ///< only the sounds; the scene plays on
  Drop,     ///< `item` onto the pan
  Tip,      ///< the tablet turned by `degrees`, positive to the left
  Knob,     ///< the burner's knob turned
  Tap,      ///< the spatula taken up
  Stir,     ///< the spatula stirs the pan, a frame a move
  EndStir,  ///< the spatula is let go, and the scene plays on
  Shake,    ///< each shake plays on to the next stop
  Stop,     ///< a stop between two shakes
  Win,
  LastWin,  ///< the win of the dish's last cooking step: it goes on to the table
};

struct SauceFrame {
  int frame;
  SauceStep step = SauceStep::None;
  const char* item = nullptr;
  int degrees = 0;
  std::array<const char*, 2> play{};  ///< played once on entering
  const char* loop = nullptr;         ///< kept up from here on
  std::array<const char*, 2> hush{};  ///< stopped on entering
};

/// The frames that both sauce scenes share, and those of one of them.
struct SaucePlan {
  std::span<const SauceFrame> shared;
  std::span<const SauceFrame> own;
};

}  // namespace ladle
