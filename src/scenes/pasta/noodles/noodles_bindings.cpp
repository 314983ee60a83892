/*
 * Ties the scene and clip classes of this folder to the library symbols they stand for.
 */
#include "scenes/pasta/noodles/noodles_bindings.h"

#include "display/library/library.h"
#include "scenes/pasta/noodles/boiling_scene.h"
#include "scenes/pasta/noodles/layered_dough.h"
#include "scenes/pasta/noodles/noodle_dough.h"
#include "scenes/pasta/noodles/raw_pasta.h"
#include "scenes/pasta/noodles/sauce_scene.h"
#include "scenes/pasta/noodles/shape_scene.h"

namespace ladle {

void bindNoodles(Library& library) {
  // The compiler checks the class but not the path, so each string has to match its symbol's name
  // exactly, numeric suffix included. A class missing from this list is not bound by this
  // function.
  library.bind<NoodleDough>("scenes/pasta/noodles/元件187副本_97");
  library.bind<LayeredDough>("scenes/pasta/noodles/元件187_146");
  library.bind<NoodleShapes>("scenes/pasta/noodles/元件213_259");
  library.bind<LayeredShapes>("scenes/pasta/noodles/元件263_291");
  library.bind<BoilingScene>("scenes/pasta/noodles/元件35_385");
  library.bind<RawPasta>("scenes/pasta/noodles/元件62_410");
  library.bind<PanSauce>("scenes/pasta/noodles/元件83副本_534");
  library.bind<SauceFinish>("scenes/pasta/noodles/元件83_697");
}

}  // namespace ladle
