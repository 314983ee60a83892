#include "bonus/pavolen/pavolen_bindings.h"

#include "bonus/kit/bonus_rules.h"
#include "bonus/kit/kit_bindings.h"
#include "bonus/pavolen/cherry_tumble.h"
#include "bonus/pavolen/pavolen_main.h"
#include "display/library/library.h"

namespace ladle {

void bindPavolen(Library& library) {
  bindKit(library, bonusRules("pavolen"));
  library.bind<IceCream_Main>("bonus/IceCream_Main");
  library.bind<McMainPVL>("bonus/pavolen/McMainPVL");
  library.bind<CherryTumble>("bonus/pavolen/cherry_tumble");
}

}  // namespace ladle
