#include "scenes/pasta/noodles/dough_scene.h"

namespace ladle {
namespace {

constexpr int kSettles = 2;  ///< frames from the end of the work to the Next button

}  // namespace

DoughScene::DoughScene(const Seed& seed, int workEnds) : Scene(seed) {
  at(1, [this] { gestures.drop("aa"); });
  at(6, [this] { gestures.pour({.until = "b2", .sound = "Dao", .toward = Tilt::Right}); });
  at(50, [this] { gestures.drop("hu"); });
  at(55, [this] { gestures.pour({.until = "b4", .sound = "Yeti", .toward = Tilt::Left}); });
  at(workEnds, [this] { gestures.endRub(); });
  nextAt(workEnds + kSettles);
}

}  // namespace ladle
