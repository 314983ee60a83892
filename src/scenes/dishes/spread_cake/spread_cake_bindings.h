#pragma once

namespace ladle {

class Library;

/// Binds the scenes of the chocolate-spread cake to their symbols.
void bindSpreadCake(Library& library);

}  // namespace ladle
