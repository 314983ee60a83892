#pragma once

#include <string_view>

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// Praises the player at the end of a step, and shows what the step made. The host handles the press on its Next.
class WinPanel : public Clip {
 public:
  explicit WinPanel(const Seed& seed);

  /// `step` is the step just done, of the dish chosen. The fanfare sounds at once; the panel waits a beat before it
  /// darkens the screen and drops in, so that the child sees what the last gesture finished.
  void open(int step);
  void close();

 private:
  std::string_view picture_;  ///< the label of what the step made; empty for the whole dish
  Hooks beat_{watch()};       ///< the wait before it comes, ended when it closes first
};

}  // namespace ladle
