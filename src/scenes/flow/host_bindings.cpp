/*
 * Registers with the library which class stands behind each listed path of the flow scenes, then
 * hands over to bindTable for the table's own.
 */
#include "scenes/flow/host_bindings.h"

#include "display/library/library.h"
#include "scenes/flow/eating/table_bindings.h"
#include "scenes/flow/menu/card_animation.h"
#include "scenes/flow/menu/dish_menu.h"
#include "scenes/flow/step_holder.h"
#include "scenes/flow/step_host.h"
#include "scenes/flow/win_panel.h"
#include "steps/main_steps.h"

namespace ladle {

void bindStepHost(Library& library) {
  library.bind<StepHost>("scenes/flow/元件324_6");
  library.bind<WinPanel>("scenes/flow/元件8_530");
  library.bind<DishMenu>("scenes/flow/tg_26");
  library.bind<CardAnimation>("scenes/flow/cyvkbhjlcopy_76");
  // Both card symbols share one class, since they behave alike.
  library.bind<CardAnimation>("scenes/flow/juvjhkcopy_37");
  // The holders are one class too; the step constant passed with each path is what sets them
  // apart. The paths are plain strings that the compiler cannot check.
  library.bind<StepHolder>("scenes/flow/元件33_96", steps::kCooking1);
  library.bind<StepHolder>("scenes/flow/元件262_257", steps::kCooking2);
  library.bind<StepHolder>("scenes/flow/cooking_step_3", steps::kCooking3);
  library.bind<StepHolder>("scenes/flow/cooking_step_4", steps::kCooking4);
  library.bind<StepHolder>("scenes/flow/元件287_696", steps::kCooking5);
  library.bind<StepHolder>("scenes/flow/before_end_827", steps::kCooking6);
  library.bind<StepHolder>("scenes/flow/元件309_911", steps::kDecoration);
  library.bind<StepHolder>("scenes/flow/元件314_1640", steps::kEating);
  bindTable(library);
}

}  // namespace ladle
