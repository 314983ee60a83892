#include "bonus/roswind/roswind_main.h"

#include "bonus/kit/common_steps.h"
#include "bonus/kit/drop_catch_step.h"
#include "bonus/kit/step_maker.h"
#include "bonus/kit/timeline_step.h"
#include "bonus/roswind/injector_step.h"
#include "bonus/roswind/sweeping_knife_step.h"

namespace ladle {
namespace {

constexpr std::string_view kGame = "roswind";

std::vector<StepMaker> steps() {
  // A gather step's ticks: one for each ingredient dropped and each dotted path traced.
  return {
      makeStep<StartStep>(),
      makeStep<GatherStep>(10),         // the red jelly
      makeStep<SweepingKnifeStep>(),    // chopped into jewels
      makeStep<TimelineStep>(4, true),  // into the mould
      makeStep<GatherStep>(12),         // the cream
      makeStep<GatherStep>(8),          // poured over the jewels
      makeStep<GatherStep>(3),          // set and turned out
      makeStep<InjectorStep>(),         // filled with syrup
      makeStep<DropCatchStep>(15),      // berries caught to crown it
      makeStep<TapStep>(9),             // eaten
      makeStep<FinaleStep>(),
  };
}

}  // namespace

roswind_Main::roswind_Main(const Seed& seed) : BonusEntry(seed, bonusRules(kGame), steps()) {}

McMainRSW::McMainRSW(const Seed& seed) : BonusMainClip(seed, bonusRules(kGame)) {}

}  // namespace ladle
