#pragma once

namespace ladle {

class Library;

/// The decoration screens, the meals and the cups' drinking animations.
void bindTable(Library& library);

}  // namespace ladle
