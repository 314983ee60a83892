#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log.h"

namespace ladle {

/// Keeps what is logged. The reader may clear the lists.
class RecordedLog final : public Log {
 public:
  void note(std::string_view line) override { lines.emplace_back(line); }
  void warn(std::string_view line) override { warnings.push_back(lines.emplace_back(line)); }
  void fault(std::string_view line) override { faults.push_back(lines.emplace_back(line)); }

  bool contains(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
  }

  std::vector<std::string> lines;  ///< of all three kinds, in order
  std::vector<std::string> warnings;
  std::vector<std::string> faults;
};

}  // namespace ladle
