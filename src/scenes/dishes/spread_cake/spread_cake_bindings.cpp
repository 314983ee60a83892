/*
 * Pairs symbol paths in the library with the C++ classes that script them, six scenes and one
 * gauge, in a single call on the library passed in.
 */
#include "scenes/dishes/spread_cake/spread_cake_bindings.h"

#include "display/library/library.h"
#include "scenes/dishes/spread_cake/cake_dough.h"
#include "scenes/dishes/spread_cake/cake_layers.h"
#include "scenes/dishes/spread_cake/countdown_gauge.h"
#include "scenes/dishes/spread_cake/dough_sheet.h"
#include "scenes/dishes/spread_cake/nut_cracking.h"
#include "scenes/dishes/spread_cake/nut_game.h"
#include "scenes/dishes/spread_cake/pot_scene.h"

namespace ladle {

// The paths are plain strings that the compiler cannot check, so a renamed symbol must be changed
// here too.
void bindSpreadCake(Library& library) {
  library.bind<CakeDough>("scenes/dishes/spread_cake/stage_tesmira_begin_219");
  library.bind<DoughSheet>("scenes/dishes/spread_cake/stage_tesmira_sheet_352");
  library.bind<PotScene>("scenes/dishes/spread_cake/stage_cook_tesmira_493");
  library.bind<NutGame>("scenes/dishes/spread_cake/stage_squirrel_636");
  library.bind<NutCracking>("scenes/dishes/spread_cake/stage_nutshatter_788");
  library.bind<CakeLayers>("scenes/dishes/spread_cake/stage_tesmira_layers_879");
  // Not a scene: `NutGame` fetches its `progress` child as this type to start, poll and disable
  // it.
  library.bind<CountdownGauge>("scenes/dishes/spread_cake/progress_bar_nut_646");
}

}  // namespace ladle
