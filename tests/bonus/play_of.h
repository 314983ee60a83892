#pragma once

#include <string_view>

#include "bonus/kit/bonus_play.h"
#include "bonus/kit/bonus_rules.h"

namespace ladle {

/// A game's play as its parts see it, by the game's row of rules, without a main clip for More games.
struct PlayOf : BonusPlay {
  explicit PlayOf(std::string_view game) : BonusPlay(bonusRules(game)) {}
  void armMoreGames(Clip&) override {}
};

}  // namespace ladle
