#pragma once

#include <memory>

namespace ladle {

class IStepFactory;
class Library;

inline constexpr const char* kDocumentSymbol = "shell/GameMain";

/// `steps` is the main game's step list, which lives on the floor above.
void bindShell(Library& library, std::shared_ptr<const IStepFactory> steps);

}  // namespace ladle
