#include "bonus/millory/millory_main.h"

#include "bonus/kit/common_steps.h"
#include "bonus/kit/step_maker.h"
#include "bonus/millory/piping_step.h"

namespace ladle {
namespace {

constexpr std::string_view kGame = "millory";

std::vector<StepMaker> steps() {
  // A gather step's ticks: one for each ingredient dropped and each arrow tapped, two for each stirring.
  return {
      makeStep<StartStep>(),
      makeStep<GatherStep>(10),  // the batter
      makeStep<GatherStep>(10),  // into the tins and the oven
      makeStep<GatherStep>(5),   // out of the oven, turned out to cool
      makeStep<GatherStep>(10),  // the cream filling
      makeStep<GatherStep>(16),  // the layers cut and filled
      makeStep<GatherStep>(20),  // iced, sprinkled and crowned with fruit
      makeStep<PipingStep>(),
      makeStep<TapStep>(7),  // candles blown, the cake eaten
      makeStep<FinaleStep>(),
  };
}

}  // namespace

Millory_main::Millory_main(const Seed& seed) : BonusEntry(seed, bonusRules(kGame), steps()) {}

McMainMLY::McMainMLY(const Seed& seed) : BonusMainClip(seed, bonusRules(kGame)) {}

}  // namespace ladle
