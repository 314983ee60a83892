/*
 * Fills the text engine from promo/tables and reaches the service through the runtime.
 */
#include "promo/loc_orvane.h"

#include "display/runtime.h"
#include "localization/loc_language.h"

namespace ladle {

LocORVANE::LocORVANE() : TextEngine(readLanguages("promo/tables")) {}

LocORVANE& LocORVANE::INS() { return runtime().service<LocORVANE>(); }

}  // namespace ladle
