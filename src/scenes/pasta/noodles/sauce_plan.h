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

/// Something dropped on the pan and tipped in: the pour sounds from the frame after the tip until `poured`.
struct Addition {
  int drop;
  const char* item;
  int degrees;
  int poured;
  bool hitsPan = false;  ///< the pan clatters as the thing is brought
};

/// The frames of one sauce scene, and its additions.
struct SaucePlan {
  std::span<const SauceFrame> frames;
  std::span<const Addition> additions;
};

}  // namespace ladle
