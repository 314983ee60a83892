#pragma once

namespace ladle {

class Library;

/// Binds the scenes of the cheesecake to their symbols.
void bindCheesecake(Library& library);

}  // namespace ladle
