#pragma once

#include <string_view>

namespace ladle {

class Log {
 public:
  virtual ~Log() = default;

  /// What a component is doing. Lines begin with its bracketed tag.
  virtual void note(std::string_view line) = 0;
  /// Something outside the game went wrong (a disk, a server), and play goes on.
  virtual void warn(std::string_view line) = 0;
  /// A mistake in the game's own code or assets. Play goes on, but no test accepts one.
  virtual void fault(std::string_view line) = 0;
};

}  // namespace ladle
