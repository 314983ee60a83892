/*
 * Sets up the shared kit with this game's rules, then ties each symbol path to the class that
 * drives it.
 */
#include "bonus/roswind/roswind_bindings.h"

#include "bonus/kit/bonus_rules.h"
#include "bonus/kit/catch_spot.h"
#include "bonus/kit/kit_bindings.h"
#include "bonus/roswind/berry_tumble.h"
#include "bonus/roswind/crowning_bowl.h"
#include "bonus/roswind/falling_berry.h"
#include "bonus/roswind/rocking_stack.h"
#include "bonus/roswind/roswind_main.h"
#include "bonus/roswind/sweeping_knife_step.h"
#include "display/library/library.h"

namespace ladle {

void bindRoswind(Library& library) {
  bindKit(library, bonusRules("roswind"));
  library.bind<roswind_Main>("bonus/roswind_Main");
  library.bind<McMainRSW>("bonus/roswind/McMainRSW");
  // The chopping step picks out its marks by casting the step clip's children to this class, so a
  // mark has to be bound to it to be cut.
  library.bind<KnCutV>("bonus/roswind/KnCutV");
  library.bind<BerryTumble>("bonus/roswind/berry_tumble");
  library.bind<CrowningBowl>("bonus/roswind/berry_bowl");
  library.bind<FallingBerry>("bonus/roswind/falling_berry");
  library.bind<CatchSpot>("bonus/roswind/bowl_hint");
  library.bind<RockingStack>("bonus/roswind/turning_stack");
}

}  // namespace ladle
