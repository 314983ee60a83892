#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace ladle {

/// Joins texts, numbers and yes-or-no answers into one line, as the consent layer's log lines and labels need.
template <class... Parts>
std::string words(const Parts&... parts) {
  std::string line;
  const auto append = [&line](const auto& part) {
    using Part = std::decay_t<decltype(part)>;
    if constexpr (std::is_same_v<Part, bool>) {
      line += part ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<Part>) {
      line += std::to_string(part);
    } else {
      line += std::string_view(part);
    }
  };
  (append(parts), ...);
  return line;
}

}  // namespace ladle
