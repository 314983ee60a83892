#pragma once

namespace ladle {

class Library;

/// Binds the jewel-box cake game's classes to its symbols in assets/bonus/.
void bindRoswind(Library& library);

}  // namespace ladle
