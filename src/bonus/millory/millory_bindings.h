#pragma once

namespace ladle {

class Library;

/// Binds the party-cake game's classes to its symbols in assets/bonus/.
void bindMillory(Library& library);

}  // namespace ladle
