/*
 * Reaches a running game from its display nodes, and its sounds and bus from its rules.
 */
#include "bonus/kit/bonus_play.h"

#include "bonus/kit/sound_manager.h"
#include "display/node.h"
#include "framework/bus.h"

namespace ladle {

BonusPlay* BonusPlay::of(const Node& node) {
  // The node may itself be the game, so it is tried before its ancestors.
  if (auto* play = dynamic_cast<BonusPlay*>(const_cast<Node*>(&node))) return play;
  return node.ancestor<BonusPlay>();
}

SoundManager& BonusPlay::sounds() const { return SoundManager::INS(rules_); }

BusEventListener& BonusPlay::bus() const { return API::eventListener(rules_.game); }

void BonusPlay::sfx(int num, int guard) const { sounds().sfx(num, guard); }

void BonusPlay::animateNext() {
  flaPlay = true;
  // Games without the flag, such as millory, leave it untouched.
  if (rules_.handHint) showHands(true);
  bus().send(GameType::PROGRESS_STEP);
}

}  // namespace ladle
