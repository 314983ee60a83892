/*
 * Ties library symbols to the classes that run them, so that a symbol placed on a frame gets its
 * scene's behaviour. The strings must match the library's symbol names exactly.
 */
#include "scenes/pasta/layered/layered_bindings.h"

#include "display/library/library.h"
#include "scenes/pasta/layered/cut_vegetables.h"
#include "scenes/pasta/layered/layered_assembly.h"
#include "scenes/pasta/layered/oven_scene.h"
#include "scenes/pasta/layered/variant_chooser.h"

namespace ladle {

void bindLayered(Library& library) {
  library.bind<CutVegetables>("scenes/pasta/layered/元件65_416");
  library.bind<VariantChooser>("scenes/pasta/layered/元件294副本_733");
  // Three symbols share one class; the plan passed along sets each one's frames, topping and
  // spreading.
  library.bind<LayeredAssembly>("scenes/pasta/layered/元件117副本_715", assemblies::kTubes);
  library.bind<LayeredAssembly>("scenes/pasta/layered/元件117副本2_736", assemblies::kSheetsWithMozzarella);
  library.bind<LayeredAssembly>("scenes/pasta/layered/元件117副本3_740", assemblies::kSheetsWithCourgette);
  library.bind<OvenScene>("scenes/pasta/layered/元件304_828");
  library.bind<AssembledDish>("scenes/pasta/layered/元件305_829");
}

}  // namespace ladle
