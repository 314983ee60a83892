#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// The blueberry that the bowl catches. The step lifts it far above the screen after each judged fall, so it would
/// slide in past the top buttons and their labels, cut by the edge; instead it stays unseen up there and swells
/// into sight on the bare wall below them as it falls. It only shows: its place is the step's.
class FallingBerry : public Clip {
 public:
  explicit FallingBerry(const Seed& seed);

 private:
  void emerge();

  Hooks showing_{watch()};
};

}  // namespace ladle
