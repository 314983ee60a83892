#pragma once

namespace ladle {

class Library;

/// Binds the scenes of the burger to their symbols.
void bindBurger(Library& library);

}  // namespace ladle
