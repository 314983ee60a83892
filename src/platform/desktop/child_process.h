#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ladle {

/// Another program, started from the search path without a shell and never waited for.
class ChildProcess {
 public:
  /// Nothing when the program is not installed. What it prints goes to the file `output`.
  static std::optional<ChildProcess> start(std::vector<std::string> command,
                                           const std::filesystem::path& output = "/dev/null");

  /// Nothing while it runs; -1 when it did not end by itself.
  std::optional<int> exitStatus();
  void terminate();

 private:
  explicit ChildProcess(pid_t id) : id_(id) {}

  pid_t id_;
  std::optional<int> status_;
};

}  // namespace ladle
