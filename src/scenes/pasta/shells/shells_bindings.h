#pragma once

namespace ladle {

class Library;

/// Binds the scenes of the stuffed shells to their symbols.
void bindShells(Library& library);

}  // namespace ladle
