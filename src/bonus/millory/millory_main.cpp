#include "bonus/millory/millory_main.h"

#include "bonus/kit/common_steps.h"
#include "bonus/millory/piping_step.h"

namespace ladle {
namespace {

constexpr std::string_view kGame = "millory";

/// A gather step with its ticks: one for each ingredient dropped and each arrow tapped, two for each stirring.
StepMaker gather(int ticks) {
  return [ticks](BonusPlay& game) { return std::make_unique<GatherStep>(game, ticks); };
}

template <class Step>
StepMaker make() {
  return [](BonusPlay& game) { return std::make_unique<Step>(game); };
}

std::vector<StepMaker> steps() {
  return {
      make<StartStep>(),
      gather(10),  // the batter
      gather(10),  // into the tins and the oven
      gather(5),   // out of the oven, turned out to cool
      gather(10),  // the cream filling
      gather(16),  // the layers cut and filled
      gather(20),  // iced, sprinkled and crowned with fruit
      make<PipingStep>(),
      [](BonusPlay& game) { return std::make_unique<TapStep>(game, 7); },  // candles blown, the cake eaten
      make<FinaleStep>(),
  };
}

}  // namespace

Millory_main::Millory_main(const Seed& seed) : BonusEntry(seed, bonusRules(kGame), steps()) {}

McMainMLY::McMainMLY(const Seed& seed) : BonusMainClip(seed, bonusRules(kGame)) {}

}  // namespace ladle
