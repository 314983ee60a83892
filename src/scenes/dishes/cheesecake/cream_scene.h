#pragma once

#include "scenes/flow/scene.h"

namespace ladle {

/// Cheesecake, step 1: cream cheese, cream and sugar are spooned into the big bowl, a colour is chosen and dripped
/// in with a tilt of the device, and the mixer beats it into a cream of that colour, which later steps show.
class CreamScene : public Scene {
 public:
  explicit CreamScene(const Seed& seed);

 private:
  /// One rub over the sugar jar's lid: the lid turns a little further, two frames' worth.
  void unscrewStep();
  void chooseColour();

  int lidMoves_ = 0;
  int colour_ = 0;  ///< 1 red, 2 blue, 3 yellow
};

}  // namespace ladle
