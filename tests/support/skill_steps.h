#pragma once

#include "display/clip.h"
#include "support/player.h"

namespace ladle::skill {

// The bonus games' steps that ask for a knack rather than a copy of their hint: a child watches the hint once and
// then plays them on their own. Each plays one moment of such a step and says whether there was one to play, so that
// a player copying hints can turn to them whenever no hint shows.

/// Keeps the finger under the falling drop, at the catcher's height.
bool catchTheDrop(Player& player, const Clip& step);
/// Presses the piping bag that the marked place asks for.
bool pipeTheMarkedPlace(Player& player, const Clip& step);
/// Jabs as the circling cherry passes the green ring.
bool stoneTheCherry(Player& player, const Clip& step);
/// Taps the ingredient as the sweeping line crosses its middle.
bool cutWhereTheLinesCross(Player& player, const Clip& step);

/// The step of the bonus game on show, or null when none is on show.
Clip* bonusStep();
/// Whichever of these the step of the bonus game on show asks for; false when it asks for none.
bool playStepOfSkill(Player& player);

}  // namespace ladle::skill
