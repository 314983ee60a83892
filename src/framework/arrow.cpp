/*
 * Holds a step animation at a tap arrow, and reads and counts the numbered points of traced
 * figures. An `Arrow` stops its parent as it is built; a press counts one unit on the game's bus
 * and plays the parent again.
 */
#include "framework/arrow.h"

#include <charconv>

#include "framework/bus.h"

namespace ladle {
namespace {

constexpr std::string_view kPointPrefix = "point_";

}  // namespace

Arrow::Arrow(const Seed& seed, std::string game, bool announces)
    : Clip(seed), game_(std::move(game)), announces_(announces) {
  makeButton();
  if (auto* step = dynamic_cast<Clip*>(parent())) step->stop();
  hooks().on(*this, events::kPress, [this] {
    // The bus calls its listeners before `send` returns, so the unit is counted before the
    // animation moves on.
    API::eventListener(game_).send(GameType::PROGRESS_STEP, std::nullopt, "add");
    if (announces_) dispatchEvent(NEXT_FRAME);
    if (auto* step = dynamic_cast<Clip*>(parent())) step->play();
  });
}

int CutPoint::number() const {
  const std::string_view text = name();
  if (!text.starts_with(kPointPrefix)) return -1;
  // `from_chars` leaves this at -1 when it can read no number: `point_12` gives 12, `point_` gives
  // -1.
  int number = -1;
  const auto digits = text.substr(kPointPrefix.size());
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

int countCutPoints(const Node& holder) {
  int count = 0;
  for (const auto& child : holder.children()) count += dynamic_cast<const CutPoint*>(child.get()) ? 1 : 0;
  return count;
}

}  // namespace ladle
