#pragma once

namespace ladle {

class Library;

/// Binds the scenes of the pasta with pan sauce, and the dough of the layered pasta, to their symbols.
void bindNoodles(Library& library);

}  // namespace ladle
