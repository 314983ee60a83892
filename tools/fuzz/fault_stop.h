#pragma once

#include <cstdio>
#include <cstdlib>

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

}  // namespace ladle
