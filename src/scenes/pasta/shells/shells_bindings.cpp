/*
 * Registers six scene classes with the library, each under the path of the symbol it drives.
 */
#include "scenes/pasta/shells/shells_bindings.h"

#include "display/library/library.h"
#include "scenes/pasta/shells/baking_scene.h"
#include "scenes/pasta/shells/cut_dough.h"
#include "scenes/pasta/shells/cut_ingredients.h"
#include "scenes/pasta/shells/mixer_scene.h"
#include "scenes/pasta/shells/shells_begin.h"
#include "scenes/pasta/shells/stuffing_scene.h"

namespace ladle {

void bindShells(Library& library) {
  library.bind<ShellsBegin>("scenes/pasta/shells/shells_begin_149");
  library.bind<CutDough>("scenes/pasta/shells/cut_dough_312");
  // This string is the symbol's name and is spelt differently from the class, so a renaming of the
  // class must leave it alone.
  library.bind<CutIngredients>("scenes/pasta/shells/shells_cut_ingridients_429");
  library.bind<MixerScene>("scenes/pasta/shells/mixer_scene_576");
  library.bind<StuffingScene>("scenes/pasta/shells/stuffing_scene_750");
  library.bind<BakingScene>("scenes/pasta/shells/baking_scene_831");
}

}  // namespace ladle
