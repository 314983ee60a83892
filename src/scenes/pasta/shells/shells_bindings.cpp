#include "scenes/pasta/shells/shells_bindings.h"

#include "display/library/library.h"
#include "scenes/pasta/shells/shells_begin.h"

namespace ladle {

void bindShells(Library& library) { library.bind<ShellsBegin>("scenes/pasta/shells/shells_begin_149"); }

}  // namespace ladle
