#include "bonus/bindings.h"

#include <string>

#include "bonus/gantrel/gantrel_bindings.h"
#include "bonus/link_button.h"
#include "bonus/millory/millory_bindings.h"
#include "bonus/pavolen/pavolen_bindings.h"
#include "bonus/roswind/roswind_bindings.h"
#include "display/library/library.h"

namespace ladle {

void bindBonus(Library& library) {
  bindMillory(library);
  bindGantrel(library);
  bindRoswind(library);
  bindPavolen(library);
  for (int number = 1; number <= 4; ++number) {
    library.bind<BtnNextLink>("bonus/BtnNextLink" + std::to_string(number), number);
  }
}

}  // namespace ladle
