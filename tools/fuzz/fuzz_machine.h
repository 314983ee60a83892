#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/recorded_log.h"

namespace ladle {

/// After one input: a fault the game logged is a mistake of its own, as much a finding as a crash, so the run ends
/// there; otherwise the input's lines are forgotten, so that a long run does not fill the memory.
inline void stopOnFault(RecordedLog& log) {
  if (!log.faults.empty()) {
    std::fputs(log.faults.front().c_str(), stderr);
    std::abort();
  }
  log.lines.clear();
  log.warnings.clear();
}

/// A program on a headless machine, without a server, that lasts the whole run: every input meets the same one, as a
/// game that has run for long meets what comes to it.
template <class ProgramType>
struct FuzzMachine {
  HeadlessPlatform machine;
  ProgramType program{machine};
  HeadlessRunner runner{machine, program};
};

inline std::string asText(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

/// Hands one input to the run's one harness, then ends it as `stopOnFault` does.
template <class Harness>
int feed(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  harness.run(std::span(data, size));
  stopOnFault(harness.machine.log());
  return 0;
}

}  // namespace ladle
