#include "app/bindings.h"

#include "display/library/library.h"
#include "localization/bindings.h"

namespace ladle {

void bindSymbols(Library& library) { bindLocalization(library); }

}  // namespace ladle
