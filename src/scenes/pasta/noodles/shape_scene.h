#pragma once

#include "scenes/flow/scene.h"
#include "scenes/pasta/noodles/shape_plan.h"

namespace ladle {

/// Step 2 of both pasta dishes: the player picks the pasta shape, then rolls and works the dough with a tool in hand.
class ShapeScene : public Scene {
 protected:
  ShapeScene(const Seed& seed, const ShapePlan& plan);

 private:
  void arm(const ShapeFrame& frame);
  /// Ends the step on `frame`, or once the clip the plan names has played to its end, whichever is later.
  void nextWhenMade(int frame);
  /// Each counted rub also rolls the dough drawn in `mcc.mc`, where the scene has one.
  void rollDough();

  ShapePlan plan_;
};

/// Pasta with pan sauce: three shapes.
class NoodleShapes : public ShapeScene {
 public:
  explicit NoodleShapes(const Seed& seed);
};

/// Layered baked pasta: two shapes.
class LayeredShapes : public ShapeScene {
 public:
  explicit LayeredShapes(const Seed& seed);
};

}  // namespace ladle
