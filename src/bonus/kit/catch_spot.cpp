#include "bonus/kit/catch_spot.h"

#include <algorithm>
#include <cmath>

namespace ladle {
namespace {

constexpr double kFitsWithin = 60;  // off the outline's middle, the catcher catches the berry from there
constexpr double kShownFrom = 160;  // and beyond this the outline is shown whole
constexpr double kFitted = 0.2;     // what is left of the outline about a catcher that fits
constexpr int kAfterTheMoves = -1;  // it looks once the step has moved the catcher and the hint this frame

}  // namespace

CatchSpot::CatchSpot(const Seed& seed) : Clip(seed) {
  setTakesPointer(false);
  watching_.onTick([this] { answerTheCatcher(); }, kAfterTheMoves);
}

void CatchSpot::answerTheCatcher() {
  const auto* step = dynamic_cast<const Clip*>(parent());
  const Clip* catcher = step ? step->find("box") : nullptr;
  Clip* outline = find("pop.spot");
  if (!catcher || !outline) return;
  const double off = std::abs(catcher->x() - x());
  const double shown = std::clamp((off - kFitsWithin) / (kShownFrom - kFitsWithin), 0.0, 1.0);
  outline->setAlpha(kFitted + (1 - kFitted) * shown);
}

}  // namespace ladle
