#pragma once

#include <string_view>

#include "display/clip.h"

namespace ladle {

/// Praises the player at the end of a step, and shows what the step made. The host handles the press on its Next.
class WinPanel : public Clip {
 public:
  explicit WinPanel(const Seed& seed);

  /// `step` is the step just done, of the dish chosen.
  void open(int step);
  void close();

 private:
  std::string_view picture_;  ///< the label of what the step made; empty for the whole dish
};

}  // namespace ladle
