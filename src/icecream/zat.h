#pragma once

#include "display/clip.h"

namespace ladle::icecream {

/// The curtain between the title and the game: it closes, the screen behind it changes half-way, and it opens.
class Zat : public Clip {
 public:
  Zat();

  /// Closes over the app and opens again on the game, or with `toGame` false on the title.
  void show();

  bool toGame = true;
};

}  // namespace ladle::icecream
