#include "bonus/gantrel/gantrel_main.h"

#include "bonus/gantrel/crosshair_step.h"
#include "bonus/gantrel/grating_step.h"
#include "bonus/gantrel/pan_step.h"
#include "bonus/kit/common_steps.h"
#include "bonus/kit/step_maker.h"
#include "bonus/kit/timeline_step.h"

namespace ladle {
namespace {

constexpr std::string_view kGame = "gantrel";

std::vector<StepMaker> steps() {
  using Pace = CrosshairStep::Pace;
  // A gather step's argument 0 waits on frame 1 for the clip's own first arrow.
  return {
      makeStep<StartStep>(),
      makeStep<GatherStep>(7, 1),                // the dough
      makeStep<TimelineStep>(11),                // rolled out into the pan
      makeStep<CrosshairStep>(Pace::Wandering),  // the tomatoes
      makeStep<CrosshairStep>(Pace::Darting),    // the salami
      makeStep<TimelineStep>(5),                 // the sauce spread
      makeStep<PanStep>(),                       // the mushrooms fried
      makeStep<GratingStep>(),                   // the cheese grated
      makeStep<GatherStep>(5, 1),                // the toppings laid on
      makeStep<GatherStep>(8, 0),                // baked in the oven and cut
      makeStep<TapStep>(8),                      // eaten slice by slice
      makeStep<FinaleStep>(),
  };
}

}  // namespace

gantrel_Main::gantrel_Main(const Seed& seed) : BonusEntry(seed, bonusRules(kGame), steps()) {}

McMainGNT::McMainGNT(const Seed& seed) : BonusMainClip(seed, bonusRules(kGame)) {}

}  // namespace ladle
