/*
 * Runs the kit's binding with millory's rules, then binds three classes of its own.
 */
#include "bonus/millory/millory_bindings.h"

#include "bonus/kit/bonus_rules.h"
#include "bonus/kit/kit_bindings.h"
#include "bonus/millory/millory_main.h"
#include "bonus/millory/piping_step.h"
#include "display/library/library.h"

namespace ladle {

void bindMillory(Library& library) {
  bindKit(library, bonusRules("millory"));
  library.bind<Millory_main>("bonus/Millory_main");
  library.bind<McMainMLY>("bonus/millory/McMainMLY");
  // PipingStep casts cells to McX to tell star places from round ones.
  library.bind<McX>("bonus/millory/McX");
}

}  // namespace ladle
