#pragma once

#include "scenes/flow/scene.h"
#include "scenes/pasta/noodles/sauce_plan.h"

namespace ladle {

/// A sauce cooked in the pan, one ingredient and one stir at a time.
class SauceScene : public Scene {
 protected:
  /// Both sauces are cooked alike up to the last stir; `own` is what this scene does besides.
  SauceScene(const Seed& seed, const SaucePlan& own);

 private:
  void follow(const SaucePlan& plan);
  void arm(const SauceFrame& frame);
  /// The salt: a shake for each of five pinches.
  void salt();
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
