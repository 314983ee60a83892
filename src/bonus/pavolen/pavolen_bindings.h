#pragma once

namespace ladle {

class Library;

/// Binds the cherry ice cream game's classes to its symbols in assets/bonus/.
void bindPavolen(Library& library);

}  // namespace ladle
