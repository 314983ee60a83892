#include "scenes/dishes/spread_cake/spread_cake_bindings.h"

#include "display/library/library.h"
#include "scenes/dishes/spread_cake/cake_dough.h"

namespace ladle {

void bindSpreadCake(Library& library) { library.bind<CakeDough>("scenes/dishes/spread_cake/stage_tesmira_begin_219"); }

}  // namespace ladle
