/*
 * Registers the corner menu's class under its symbol name in the library.
 */
#include "privacy/bindings.h"

#include "display/library/library.h"
#include "privacy/btn_config.h"

namespace ladle {

void bindPrivacy(Library& library) { library.bind<BtnConfig>("privacy/BtnConfig"); }

}  // namespace ladle
