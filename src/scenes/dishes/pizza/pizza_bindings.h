#pragma once

namespace ladle {

class Library;

/// Binds the scenes of the pizza to their symbols.
void bindPizza(Library& library);

}  // namespace ladle
