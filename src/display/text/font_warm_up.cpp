/*
 * Constructing the object starts `openFontsApart`; destroying it waits for that thread.
 */
#include "display/text/font_warm_up.h"

#include "display/text/shaping.h"

namespace ladle {

FontWarmUp::FontWarmUp() : thread_(openFontsApart) {}

}  // namespace ladle
