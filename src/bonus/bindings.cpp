#include "bonus/bindings.h"

#include <string>

#include "bonus/gantrel/gantrel_bindings.h"
#include "bonus/link_button.h"
#include "bonus/millory/millory_bindings.h"
#include "bonus/pavolen/pavolen_bindings.h"
#include "bonus/roswind/roswind_bindings.h"
#include "display/library/library.h"
#include "shell/praise_label.h"

namespace ladle {
namespace {

/// The finales crown the treat with the same word as the well-done panel between the steps.
constexpr Praise kFinalePraise{
    .engine = &LocalizationGAMETITLE::INS, .key = LocalizationGAMETITLE::IDS_TR_WELL_DONE, .lines = 1};

}  // namespace

void bindBonus(Library& library) {
  bindMillory(library);
  bindGantrel(library);
  bindRoswind(library);
  bindPavolen(library);
  library.bind<PraiseLabel>("bonus/finale_ribbon", kFinalePraise);
  for (int number = 1; number <= 4; ++number) {
    library.bind<BtnNextLink>("bonus/BtnNextLink" + std::to_string(number), number);
  }
}

}  // namespace ladle
