#include "bonus/gantrel/gantrel_main.h"

#include "bonus/gantrel/crosshair_step.h"
#include "bonus/gantrel/grating_step.h"
#include "bonus/gantrel/pan_step.h"
#include "bonus/kit/common_steps.h"
#include "bonus/kit/timeline_step.h"

namespace ladle {
namespace {

constexpr std::string_view kGame = "gantrel";

/// A gather step with its ticks; `argument` 0 waits on frame 1 for the clip's own arrow or cut.
StepMaker gather(int ticks, int argument) {
  return [ticks, argument](BonusPlay& game) { return std::make_unique<GatherStep>(game, ticks, argument); };
}

StepMaker timeline(int ticks) {
  return [ticks](BonusPlay& game) { return std::make_unique<TimelineStep>(game, ticks); };
}

StepMaker cutting(CrosshairStep::Pace pace) {
  return [pace](BonusPlay& game) { return std::make_unique<CrosshairStep>(game, pace); };
}

template <class Step>
StepMaker make() {
  return [](BonusPlay& game) { return std::make_unique<Step>(game); };
}

std::vector<StepMaker> steps() {
  return {
      make<StartStep>(),
      gather(7, 1),                                                        // the dough
      timeline(11),                                                        // rolled out into the pan
      cutting(CrosshairStep::Pace::Wandering),                             // the tomatoes
      cutting(CrosshairStep::Pace::Darting),                               // the salami
      timeline(5),                                                         // the sauce spread
      make<PanStep>(),                                                     // the mushrooms fried
      make<GratingStep>(),                                                 // the cheese grated
      gather(5, 1),                                                        // the toppings laid on
      gather(8, 0),                                                        // baked in the oven and cut
      [](BonusPlay& game) { return std::make_unique<TapStep>(game, 8); },  // eaten slice by slice
      make<FinaleStep>(),
  };
}

}  // namespace

gantrel_Main::gantrel_Main(const Seed& seed) : BonusEntry(seed, bonusRules(kGame), steps()) {}

McMainGNT::McMainGNT(const Seed& seed) : BonusMainClip(seed, bonusRules(kGame)) {}

}  // namespace ladle
