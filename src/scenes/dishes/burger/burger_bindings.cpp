/*
 * Joins the burger's symbols to the classes that run them, by path and type. The six scenes stand
 * in playing order.
 */
#include "scenes/dishes/burger/burger_bindings.h"

#include "display/library/library.h"
#include "scenes/dishes/burger/bacon_scene.h"
#include "scenes/dishes/burger/burger_cooking.h"
#include "scenes/dishes/burger/mince_scene.h"
#include "scenes/dishes/burger/onion_cutting.h"
#include "scenes/dishes/burger/onion_frying.h"
#include "scenes/dishes/burger/pan_gauge.h"
#include "scenes/dishes/burger/patty_scene.h"

namespace ladle {

void bindBurger(Library& library) {
  library.bind<BaconScene>("scenes/dishes/burger/stage_beacon_192");
  library.bind<OnionCutting>("scenes/dishes/burger/stage_cut_onion_339");
  library.bind<OnionFrying>("scenes/dishes/burger/stage_fry_onion_465");
  library.bind<MinceScene>("scenes/dishes/burger/stage_mince_613");
  library.bind<PattyScene>("scenes/dishes/burger/stage_burger_stuff_758");
  library.bind<BurgerCooking>("scenes/dishes/burger/stage_burger_cook_848");
  // A Clip, not a Scene: it plays its parent on halfway through the frying, so without this class
  // behind the gauge BurgerCooking would wait at its frame 47.
  library.bind<PanGauge>("scenes/dishes/burger/pan_burger_progress_854");
}

}  // namespace ladle
