/*
 * Connects the six pizza symbols to the scene classes that drive them, so that the library can
 * pair each symbol with its behaviour.
 */
#include "scenes/dishes/pizza/pizza_bindings.h"

#include "display/library/library.h"
#include "scenes/dishes/pizza/pizza_bake.h"
#include "scenes/dishes/pizza/pizza_bake_again.h"
#include "scenes/dishes/pizza/pizza_dough.h"
#include "scenes/dishes/pizza/pizza_layers.h"
#include "scenes/dishes/pizza/pizza_pan.h"
#include "scenes/dishes/pizza/pizza_slicing.h"

namespace ladle {

// Listed in cooking order, from dough to second bake; the two bakes share the PizzaOven base but
// have a symbol each.
void bindPizza(Library& library) {
  library.bind<PizzaDough>("scenes/dishes/pizza/stage_pizza_begin_243");
  library.bind<PizzaPan>("scenes/dishes/pizza/stage_pizza_fry_356");
  library.bind<PizzaSlicing>("scenes/dishes/pizza/stage_pizza_slice_498");
  library.bind<PizzaLayers>("scenes/dishes/pizza/stage_pizza_layers_648");
  library.bind<PizzaBake>("scenes/dishes/pizza/stage_pizza_bake_800");
  library.bind<PizzaBakeAgain>("scenes/dishes/pizza/stage_pizza_bake2_901");
}

}  // namespace ladle
