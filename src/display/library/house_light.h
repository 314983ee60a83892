#pragma once

#include <pugixml.hpp>

namespace ladle {

/// Turns the classes of docs/drawings.md (`ball`, `side`, `top`, `flat`, `gloss`, `shadow`) into plain SVG paint.
void applyHouseLight(pugi::xml_node svg);

}  // namespace ladle
