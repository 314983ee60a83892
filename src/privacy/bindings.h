#pragma once

namespace ladle {

class Library;

/// Binds the consent layer's classes to their symbols.
void bindPrivacy(Library& library);

}  // namespace ladle
