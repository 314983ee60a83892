#pragma once

namespace ladle {

class Library;
struct BonusRules;

/// Binds the clips that a game places on its step clips (the bar, arrows, points and traced figures) to the
/// symbols of its folder, each as the game's row of rules says. A game then binds only its entry, its main clip
/// and the clips of its own steps.
void bindKit(Library& library, const BonusRules& rules);

}  // namespace ladle
