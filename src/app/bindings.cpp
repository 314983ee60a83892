/*
 * Gives one library the classes for the game's symbols, mostly by calling the binding function of
 * each part. A few symbols, such as the hints and the reference moment, are bound here directly.
 * Application calls this before it creates its first symbol, so the classes are known by then.
 */
#include "app/bindings.h"

#include "ads/bindings.h"
#include "app/reference_moment.h"
#include "bonus/bindings.h"
#include "display/library/library.h"
#include "localization/bindings.h"
#include "privacy/bindings.h"
#include "promo/banner/banner_holder.h"
#include "scenes/dishes/burger/burger_bindings.h"
#include "scenes/dishes/cheesecake/cheesecake_bindings.h"
#include "scenes/dishes/ice_cream/ice_cream_begin.h"
#include "scenes/dishes/pizza/pizza_bindings.h"
#include "scenes/dishes/spread_cake/spread_cake_bindings.h"
#include "scenes/flow/host_bindings.h"
#include "scenes/pasta/layered/layered_bindings.h"
#include "scenes/pasta/noodles/noodles_bindings.h"
#include "scenes/pasta/shells/shells_bindings.h"
#include "shell/bindings.h"
#include "shell/hint_symbols.h"
#include "shell/tip.h"
#include "steps/main_steps.h"

namespace ladle {

void bindSymbols(Library& library) {
  // Each name in kHintNames becomes a path under "hints/" with the same class, so a name added to
  // that list needs no change here.
  for (const auto hint : kHintNames) library.bind<TIP>("hints/" + std::string(hint));
  bindLocalization(library);
  bindAds(library);
  bindPrivacy(library);
  bindBannerHolder(library);
  bindShell(library, std::make_shared<MainSteps>());
  bindStepHost(library);
  bindNoodles(library);
  bindLayered(library);
  bindShells(library);
  bindBurger(library);
  bindSpreadCake(library);
  library.bind<IceCreamBegin>("scenes/dishes/ice_cream/stage_icecream_begin_256");
  bindCheesecake(library);
  bindPizza(library);
  bindBonus(library);
  library.bind<ReferenceMoment>(kReferenceMomentSymbol);
}

}  // namespace ladle
