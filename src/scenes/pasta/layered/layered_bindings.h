#pragma once

namespace ladle {

class Library;

/// Binds the scenes of the layered pasta to their symbols.
void bindLayered(Library& library);

}  // namespace ladle
