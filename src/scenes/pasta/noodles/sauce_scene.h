#pragma once

#include "scenes/flow/scene.h"
#include "scenes/pasta/noodles/sauce_plan.h"

namespace ladle {

/// A sauce cooked in the pan, one ingredient and one stir at a time.
class SauceScene : public Scene {
 protected:
  SauceScene(const Seed& seed, const SaucePlan& plan);

 private:
  void arm(const SauceFrame& frame);
};

/// The pan-sauce step of both pasta dishes: the sauce is poured into a bowl.
class PanSauce : public SauceScene {
 public:
  explicit PanSauce(const Seed& seed);
};

/// The last cooking step of the pasta with pan sauce: the sauce is cooked again and the pasta tossed in it.
class SauceFinish : public SauceScene {
 public:
  explicit SauceFinish(const Seed& seed);
};

}  // namespace ladle
