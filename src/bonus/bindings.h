#pragma once

namespace ladle {

class Library;

/// Binds the bonus games' classes to their symbols.
void bindBonus(Library& library);

}  // namespace ladle
