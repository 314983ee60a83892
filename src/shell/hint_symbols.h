#pragma once

#include <array>
#include <string_view>

namespace ladle {

/// The symbols in assets/hints/ that are made as `TIP`.
inline constexpr std::array<std::string_view, 10> kHintNames{"tap",    "hold",      "drag",       "swipe", "rub",
                                                             "circle", "tilt_left", "tilt_right", "shake", "pinch"};

}  // namespace ladle
