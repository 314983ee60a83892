#include "bonus/pavolen/pavolen_main.h"

#include "bonus/kit/common_steps.h"
#include "bonus/kit/drop_catch_step.h"
#include "bonus/kit/step_maker.h"
#include "bonus/kit/timeline_step.h"
#include "bonus/pavolen/halving_step.h"
#include "bonus/pavolen/stoning_step.h"

namespace ladle {
namespace {

constexpr std::string_view kGame = "pavolen";

std::vector<StepMaker> steps() {
  // A gather step's argument 0 waits on frame 1 for the clip's own first arrow or traced figure.
  return {
      makeStep<StartStep>(),
      makeStep<StoningStep>(),      // the cherries stoned
      makeStep<GatherStep>(11, 0),  // the custard
      makeStep<HalvingStep>(),      // the cherries halved
      makeStep<TimelineStep>(5),    // the cherry sauce
      makeStep<GatherStep>(7, 0),   // churned and rippled
      makeStep<GatherStep>(9, 1),   // into the freezer
      makeStep<TimelineStep>(4),    // scooped into the coupe
      makeStep<DropCatchStep>(9),   // cherries caught on top
      makeStep<TapStep>(13),        // eaten spoon by spoon
      makeStep<FinaleStep>(),
  };
}

}  // namespace

IceCream_Main::IceCream_Main(const Seed& seed) : BonusEntry(seed, bonusRules(kGame), steps()) {}

McMainPVL::McMainPVL(const Seed& seed) : BonusMainClip(seed, bonusRules(kGame)) {}

}  // namespace ladle
