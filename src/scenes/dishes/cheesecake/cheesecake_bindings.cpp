/*
 * Joins the cheesecake's four symbols to their scene classes, by path and type.
 */
#include "scenes/dishes/cheesecake/cheesecake_bindings.h"

#include "display/library/library.h"
#include "scenes/dishes/cheesecake/assembly_scene.h"
#include "scenes/dishes/cheesecake/cream_scene.h"
#include "scenes/dishes/cheesecake/freezing_scene.h"
#include "scenes/dishes/cheesecake/microwave_scene.h"

namespace ladle {

void bindCheesecake(Library& library) {
  library.bind<CreamScene>("scenes/dishes/cheesecake/stage_cream_153");
  library.bind<MicrowaveScene>("scenes/dishes/cheesecake/stage3_327");
  // The digit in a symbol's name is not its step: stage2 holds the assembly, which is step 3.
  library.bind<AssemblyScene>("scenes/dishes/cheesecake/stage2_441");
  library.bind<FreezingScene>("scenes/dishes/cheesecake/stage5_593");
}

}  // namespace ladle
