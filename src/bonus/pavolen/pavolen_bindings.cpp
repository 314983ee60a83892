#include "bonus/pavolen/pavolen_bindings.h"

#include "bonus/kit/bonus_rules.h"
#include "bonus/kit/catch_spot.h"
#include "bonus/kit/kit_bindings.h"
#include "bonus/pavolen/cherry_tumble.h"
#include "bonus/pavolen/pavolen_main.h"
#include "display/library/library.h"
#include "shell/tip.h"

namespace ladle {

void bindPavolen(Library& library) {
  bindKit(library, bonusRules("pavolen"));
  library.bind<IceCream_Main>("bonus/IceCream_Main");
  library.bind<McMainPVL>("bonus/pavolen/McMainPVL");
  library.bind<CherryTumble>("bonus/pavolen/cherry_tumble");
  // The toppings' hint answers the coupe as the berries' hint answers the bowl, and waits out each miss.
  library.bind<CatchSpot>("bonus/pavolen/coupe_hint");
  // The stoning step's own quick tap is a hint like the others: presses pass through it.
  library.bind<TIP>("bonus/pavolen/tap");
}

}  // namespace ladle
