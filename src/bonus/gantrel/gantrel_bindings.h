#pragma once

namespace ladle {

class Library;

/// Binds the pizza game's classes to its symbols in assets/bonus/.
void bindGantrel(Library& library);

}  // namespace ladle
