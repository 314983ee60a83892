#pragma once

#include "display/clip.h"

namespace ladle {

/// Praises the player at the end of a step. The host handles the press on its Next.
class WinPanel : public Clip {
 public:
  explicit WinPanel(const Seed& seed);

  void open();
  void close();
};

}  // namespace ladle
