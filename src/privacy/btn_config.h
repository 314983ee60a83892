#pragma once

#include "display/clip.h"

namespace ladle {

/// The corner menu: the privacy button, and the consent button once a script shows it, pushed into the corner of the
/// screen where its placeholder stands. It goes when its placeholder shows another frame.
class BtnConfig : public Clip {
 public:
  explicit BtnConfig(const Seed& seed);

 private:
  void setUp();
  void everyFrame();
  static void moveInto(Clip* placeholder, Clip* button);

  Ref<Node> holder_;
  Ref<Clip> watched_;
  int watchedFrame_ = 0;
  int corner_ = 1;
  bool bothShown_ = false;
  Hooks watching_{watch()};
};

}  // namespace ladle
