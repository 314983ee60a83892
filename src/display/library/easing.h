#pragma once

#include <optional>
#include <string_view>

namespace ladle {

/// How a change is spread over its time.
struct Easing {
  enum class Curve {
    Linear,
    Smooth,
    In,
    Out,
    Back,    ///< overshoots, then settles
    Bounce,  ///< lands and hops twice
    Wave,    ///< there and back again
    Sine,    ///< to either side and back again
  };

  static std::optional<Curve> curveNamed(std::string_view name);
  /// The share of the change that is done when `time` (0 to 1) of it has passed.
  double operator()(double time) const;

  Curve curve = Curve::Smooth;
  double times = 1;  ///< of a wave or a sine
};

}  // namespace ladle
