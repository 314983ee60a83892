#include "icecream/levels.h"

#include <array>

#include "icecream/game.h"
#include "icecream/levels/broke_eggs.h"
#include "icecream/levels/drag_sugar.h"
#include "icecream/levels/drop_ice_cream.h"
#include "icecream/levels/heat_egg.h"
#include "icecream/levels/heat_in_zone.h"
#include "icecream/levels/naklon_cream.h"
#include "icecream/levels/recipe.h"
#include "icecream/levels/rez_maslo.h"
#include "icecream/levels/rotate.h"
#include "icecream/levels/shake_vanilla.h"
#include "icecream/levels/spread.h"
#include "icecream/levels/squeeze_lemon.h"
#include "icecream/levels/stir_in_bowl.h"
#include "icecream/levels/waffle_iron.h"

namespace ladle::icecream {
namespace {

using Maker = std::unique_ptr<MiniGame> (*)(Node& container);

template <class Level>
std::unique_ptr<MiniGame> build(Node& container) {
  return std::make_unique<Level>(container);
}

/// The play order. A place without a level ends the game, as the place after the last does.
constexpr std::array<Maker, Game::kLevelCount> kPlayOrder{
    &build<MiniGameRezMaslo>,      // cut the butter
    &build<MiniGameHeatMaslo>,     // melt it
    &build<MiniGameBrokeEggs>,     // crack the eggs
    &build<MiniGameDragSugar>,     // spoon in the sugar
    &build<MiniGameShakeVanilla>,  // shake in the vanilla
    &build<MiniGameSqueezeLemon>,  // squeeze the lemon
    &build<MiniGameMixEggs>,       // mix, then whip
    &build<MiniGameHeatEgg>,       // warm into custard
    &build<MiniGameNaklonCream>,   // pour the cream
    &build<MiniGameMixCream>,      // whip the cream
    &build<MiniGameRecipe>,        // follow the recipe into the bowl
    &build<MiniGameRotate>,        // tilt and stir
    &build<MiniGameSpread>,        // butter the waffle iron
    &build<MiniGameWaffleIron>,    // bake three waffles
    &build<MiniGameDropIceCream>,  // fill the cups
};

}  // namespace

std::unique_ptr<MiniGame> makeLevel(int index, Node& container) {
  if (index < 0 || index >= Game::kLevelCount || !kPlayOrder[index]) return nullptr;
  return kPlayOrder[index](container);
}

}  // namespace ladle::icecream
