/*
 * Registers the kit's shared bindings under this game's rules, then ties three symbols to the
 * entry, the main clip and the ingredient's hidden waypoints.
 */
#include "bonus/gantrel/gantrel_bindings.h"

#include "bonus/gantrel/crosshair_step.h"
#include "bonus/gantrel/gantrel_main.h"
#include "bonus/kit/bonus_rules.h"
#include "bonus/kit/kit_bindings.h"
#include "display/library/library.h"

namespace ladle {

void bindGantrel(Library& library) {
  bindKit(library, bonusRules("gantrel"));
  library.bind<gantrel_Main>("bonus/gantrel_Main");
  library.bind<McMainGNT>("bonus/gantrel/McMainGNT");
  library.bind<FlyPoint>("bonus/gantrel/FlyPoint");
}

}  // namespace ladle
