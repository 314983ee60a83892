#include "bonus/roswind/roswind_main.h"

#include "bonus/kit/common_steps.h"
#include "bonus/kit/drop_catch_step.h"
#include "bonus/kit/timeline_step.h"
#include "bonus/roswind/injector_step.h"
#include "bonus/roswind/sweeping_knife_step.h"

namespace ladle {
namespace {

constexpr std::string_view kGame = "roswind";

/// A gather step with its ticks: one for each ingredient dropped and each dotted path traced.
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
      gather(10),                                                                     // the jellies
      make<SweepingKnifeStep>(),                                                      // chopped into jewels
      [](BonusPlay& game) { return std::make_unique<TimelineStep>(game, 4, true); },  // into the mould
      gather(12),                                                                     // the cream
      gather(8),                                                                      // poured over the jewels
      gather(3),                                                                      // set and turned out
      make<InjectorStep>(),                                                           // filled with syrup
      [](BonusPlay& game) { return std::make_unique<DropCatchStep>(game, 15); },      // berries caught on top
      [](BonusPlay& game) { return std::make_unique<TapStep>(game, 9); },             // eaten
      make<FinaleStep>(),
  };
}

}  // namespace

roswind_Main::roswind_Main(const Seed& seed) : BonusEntry(seed, bonusRules(kGame), steps()) {}

McMainRSW::McMainRSW(const Seed& seed) : BonusMainClip(seed, bonusRules(kGame)) {}

}  // namespace ladle
