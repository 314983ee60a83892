#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Burger, step 5: the patty pressed from two balls of mince, stuffed with cheese, bacon, onion and parsley, and
/// sealed.
class PattyScene : public Scene {
 public:
  explicit PattyScene(const Seed& seed);

 private:
  /// A press on a thing picks it up, and it follows the finger until it is over the target.
  void pickUp(std::string_view thing, std::string_view follower, std::string_view target, std::string_view waiting,
              std::string_view carrying);
};

}  // namespace ladle
