#pragma once

namespace ladle {

class Library;

/// Gives each library symbol that has behaviour its class.
void bindSymbols(Library& library);

}  // namespace ladle
