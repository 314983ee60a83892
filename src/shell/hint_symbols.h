#pragma once

#include <array>
#include <string_view>

namespace ladle {

/// The symbols in assets/hints/ that are made as `TIP`.
inline constexpr std::array<std::string_view, 12> kHintNames{
    "tap", "hold", "drag", "swipe", "flick", "follow", "rub", "circle", "tilt_left", "tilt_right", "shake", "pinch"};

}  // namespace ladle
