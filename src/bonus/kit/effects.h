#pragma once

namespace ladle::effect {

// The numbers of the effects that the kit itself plays (see `SoundManager`), and the usual guard, in frame ticks.
inline constexpr int kClick = 0;
inline constexpr int kLinkClick = 1;
inline constexpr int kWellDone = 3;
inline constexpr int kKnife = 4;
inline constexpr int kBubble = 7;
inline constexpr int kDrag = 9;
inline constexpr int kDrop = 10;
inline constexpr int kFoam = 35;
inline constexpr int kWrong = 30;
inline constexpr int kPolish = 47;
inline constexpr int kPolishAgain = 48;
inline constexpr int kFirstTap = 58;
inline constexpr int kTaps = 3;
inline constexpr int kGuard = 5;

}  // namespace ladle::effect
