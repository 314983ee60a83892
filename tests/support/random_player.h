#pragma once

#include <random>

#include "support/hands.h"
#include "support/player.h"

namespace ladle {

/// A child who does whatever comes to mind: taps, drags and holds anywhere, tips the device, presses its keys, leaves
/// the game and comes back, walks out of the network's reach, and now and then does what a hint shows. Seeded, so that
/// whatever it breaks can be played again.
class RandomPlayer {
 public:
  RandomPlayer(HeadlessRunner& runner, unsigned seed);

  /// Plays for about that many frames, then puts the device back as it was: held upright, in the network, in front.
  void play(long frames);
  long frames() const { return hands_.frames; }

 private:
  /// Hands that count the frames they let pass.
  struct CountingHands : HeadlessHands {
    using HeadlessHands::HeadlessHands;
    void tick() override {
      HeadlessHands::tick();
      ++frames;
    }
    long frames = 0;
  };

  void act();
  Point anywhere();
  int between(int least, int most);
  void wait(int frames);

  HeadlessRunner& runner_;
  CountingHands hands_;
  Player player_;
  std::mt19937 random_;
  bool online_ = true;
};

}  // namespace ladle
