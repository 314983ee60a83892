#pragma once

#include <thread>

namespace ladle {

/// Opens the game's fonts on a thread of its own while the game is being built. Reading the font configuration and
/// its cache takes the first text about 12 ms; begun early, that is done before the first frame needs it.
class FontWarmUp {
 public:
  FontWarmUp();

 private:
  std::jthread thread_;
};

}  // namespace ladle
