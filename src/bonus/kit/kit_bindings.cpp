/*
 * Ties symbols of a game's library to clip classes, with settings taken from that game's row of
 * rules. The bar, points, card picture and circle are bound for any row, while the others depend
 * on a name, a width or a flag in it. Settings are handed over at binding time, but a finished
 * circle looks up its game only when it is completed.
 */
#include "bonus/kit/kit_bindings.h"

#include <string>

#include "bonus/kit/blank_arrow.h"
#include "bonus/kit/bonus_play.h"
#include "bonus/kit/bonus_rules.h"
#include "bonus/kit/card_picture.h"
#include "bonus/kit/trace_cut.h"
#include "display/library/library.h"
#include "framework/arrow.h"
#include "framework/base_cut.h"
#include "framework/bus.h"
#include "framework/circle_cut.h"
#include "framework/progress_bar.h"

namespace ladle {
namespace {

/// A finished circle lets the step go on; in some games it also counts once for itself.
CircleRules::Completed circleDone(bool countsItself) {
  // Only the flag is captured. The game is found from the finished clip, and a circle that belongs
  // to none does nothing.
  return [countsItself](Node& cut) {
    BonusPlay* game = BonusPlay::of(cut);
    if (!game) return;
    if (countsItself) game->bus().send(GameType::PROGRESS_STEP);
    game->animateNext();
  };
}

}  // namespace

void bindKit(Library& library, const BonusRules& rules) {
  const ClipRules& clips = rules.clips;
  const std::string game(rules.game);
  // Joins folder and name, so folder "pie" and name "Cut" give "pie/Cut". It holds the rules by
  // reference and must not outlive this call.
  const auto symbol = [&rules](std::string_view name) { return std::string(rules.folder) + "/" + std::string(name); };
  library.bind<ProgressBar>(
      symbol(clips.bar), ProgressBarRules{.game = game, .logs = clips.barLogs, .restsAtFirst = clips.barRestsAtFirst});
  library.bind<CutPoint>(symbol(clips.point));
  library.bind<CardPicture>(symbol("card_picture"));
  // Without this check an empty name would bind the bare folder and its slash as a symbol.
  if (!clips.blankArrow.empty()) library.bind<BlankArrow>(symbol(clips.blankArrow));
  if (!clips.tapArrow.empty()) library.bind<Arrow>(symbol(clips.tapArrow), game, clips.tapArrowAnnounces);
  if (clips.cutLine > 0) {
    library.bind<BaseCut>(symbol("BaseCut"), CutRules{.game = game, .lineWidth = clips.cutLine});
    // Counts only inside the width check: with a cutLine of 0 neither cut is bound, whatever this
    // flag says.
    if (clips.hasArrowCut)
      library.bind<ArrowCut>(symbol("ArrowCut"), CutRules{.game = game, .lineWidth = clips.cutLine});
  }
  library.bind<CircleCut>(symbol("CircleCut"), CircleRules{.form = clips.circleFollowsPath ? CircleRules::Form::Path
                                                                                           : CircleRules::Form::Points,
                                                           .completed = circleDone(clips.circleCountsItself)});
  if (clips.hasTraceCut) library.bind<Cut>(symbol("Cut"), game);
}

}  // namespace ladle
