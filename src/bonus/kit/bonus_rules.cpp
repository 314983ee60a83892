/*
 * Finds a game's rules in the constant table, so the reference lasts the whole run; an unknown id
 * throws.
 */
#include "bonus/kit/bonus_rules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ladle {

const BonusRules& bonusRules(std::string_view game) {
  const auto found = std::ranges::find(kBonusGames, game, &BonusRules::game);
  if (found == kBonusGames.end()) throw std::logic_error("no bonus game " + std::string(game));
  return *found;
}

}  // namespace ladle
