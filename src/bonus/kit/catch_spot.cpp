#include "bonus/kit/catch_spot.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace ladle {
namespace {

constexpr double kFitsWithin = 60;               // off the outline's middle, the catcher catches the berry from there
constexpr double kShownFrom = 160;               // and beyond this the outline is shown whole
constexpr double kFitted = 0.2;                  // what is left of the outline about a catcher that fits
constexpr int kAfterTheMoves = -1;               // it looks once the step has moved the catcher and the hint this frame
constexpr double kLead = 90;                     // how far ahead of the catcher the hand leads it towards the outline
constexpr std::string_view kMissFlash = "rosv";  // the game's flash at the screen's edge for a drop fallen past

}  // namespace

CatchSpot::CatchSpot(const Seed& seed) : Clip(seed) {
  setTakesPointer(false);
  watching_.onTick(
      [this] {
        waitOutTheMiss();
        answerTheCatcher();
      },
      kAfterTheMoves);
}

bool CatchSpot::missShowing() const {
  for (const Node* holder = parent(); holder; holder = holder->parent()) {
    if (const Clip* flash = holder->find(kMissFlash)) return !flash->onLastFrame();
  }
  return false;
}

void CatchSpot::waitOutTheMiss() {
  // Only a hint the miss hid comes back: one the step has put away stays away.
  if (missShowing()) {
    if (!visible()) return;
    hiddenForTheMiss_ = true;
    return setVisible(false);
  }
  if (!std::exchange(hiddenForTheMiss_, false)) return;
  gotoAndPlay(1);
  setVisible(true);
}

void CatchSpot::answerTheCatcher() {
  const auto* step = dynamic_cast<const Clip*>(parent());
  const Clip* catcher = step ? step->find("box") : nullptr;
  Clip* outline = find("pop.spot");
  if (!catcher || !outline) return;
  const double towards = catcher->x() - x();
  const double off = std::abs(towards);
  const double shown = std::clamp((off - kFitsWithin) / (kShownFrom - kFitsWithin), 0.0, 1.0);
  outline->setAlpha(kFitted + (1 - kFitted) * shown);
  // The dotted way runs in from the catcher's side.
  if (Clip* way = find("pop.spot.way")) way->setScale(towards < 0 ? 1 : -1, 1);
  leadTheCatcher(*step, *catcher);
}

void CatchSpot::leadTheCatcher(const Clip& step, const Clip& catcher) {
  Clip* hand = find("pop.hand");
  if (!hand || !hand->parent()) return;
  // The hand holds the catcher and leads it a little way at a time, so that a finger that follows it brings the
  // catcher along, and it rests on the outline once the catcher is nearly there.
  const double towards = x() - catcher.x();
  const Point held{catcher.x() + std::clamp(towards, -kLead, kLead), y()};
  const Point local = hand->parent()->toLocal(step.toStage(held));
  hand->setX(local.x);
}

}  // namespace ladle
