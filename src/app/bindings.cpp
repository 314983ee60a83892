#include "app/bindings.h"

#include "display/library/library.h"

namespace ladle {

void bindSymbols([[maybe_unused]] Library& library) {}

}  // namespace ladle
