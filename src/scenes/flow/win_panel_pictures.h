#pragma once

#include <string_view>

namespace ladle {

/// The label of the picture on the win panel's `step_dish` that shows what a step of a dish makes; empty for a step
/// without a picture of its own, which shows the whole dish.
std::string_view stepPicture(int dish, int step);

}  // namespace ladle
