#include "app/bindings.h"

#include "display/library/library.h"
#include "localization/bindings.h"
#include "shell/hint_symbols.h"
#include "shell/tip.h"

namespace ladle {

void bindSymbols(Library& library) {
  for (const auto hint : kHintNames) library.bind<TIP>("hints/" + std::string(hint));
  bindLocalization(library);
}

}  // namespace ladle
