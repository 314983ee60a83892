#include "scenes/pasta/layered/layered_bindings.h"

#include "display/library/library.h"
#include "scenes/pasta/layered/cut_vegetables.h"

namespace ladle {

void bindLayered(Library& library) {
  library.bind<CutVegetables>("scenes/pasta/layered/元件65_416");
}

}  // namespace ladle
