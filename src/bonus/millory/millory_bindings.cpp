#include "bonus/millory/millory_bindings.h"

#include "bonus/kit/blank_arrow.h"
#include "bonus/kit/bonus_play.h"
#include "bonus/millory/millory_main.h"
#include "bonus/millory/piping_step.h"
#include "display/library/library.h"
#include "framework/arrow.h"
#include "framework/base_cut.h"
#include "framework/bus.h"
#include "framework/circle_cut.h"
#include "framework/progress_bar.h"

namespace ladle {
namespace {

constexpr const char* kGame = "millory";
constexpr double kCutLine = 3;

/// A stirring counts twice: once for itself, once as it lets the batter turn.
void stirred(Node& cut) {
  if (BonusPlay* game = BonusPlay::of(cut)) {
    game->bus().send(GameType::PROGRESS_STEP);
    game->animateNext();
  }
}

}  // namespace

void bindMillory(Library& library) {
  library.bind<Millory_main>("bonus/Millory_main");
  library.bind<McMainMLY>("bonus/millory/McMainMLY");
  library.bind<ProgressBar>("bonus/millory/ProgressBarMLY", ProgressBarRules{.game = kGame});
  library.bind<BlankArrow>("bonus/millory/BlankArrowMLY");
  library.bind<CutPoint>("bonus/millory/CutPoint");
  library.bind<BaseCut>("bonus/millory/BaseCut", CutRules{.game = kGame, .lineWidth = kCutLine});
  library.bind<CircleCut>("bonus/millory/CircleCut", CircleRules{.completed = stirred});
  library.bind<McX>("bonus/millory/McX");
}

}  // namespace ladle
