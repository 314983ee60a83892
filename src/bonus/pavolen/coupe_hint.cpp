#include "bonus/pavolen/coupe_hint.h"

namespace ladle {
namespace {

constexpr int kAfterTheStep = -2;  // it looks once the step has placed and faded the hint this frame
constexpr std::string_view kMissFlash = "rosv";

}  // namespace

CoupeHint::CoupeHint(const Seed& seed) : CatchSpot(seed) {
  waiting_.onTick([this] { waitOutTheMiss(); }, kAfterTheStep);
}

bool CoupeHint::missShowing() const {
  for (Node* holder = parent(); holder; holder = holder->parent()) {
    if (const Clip* flash = holder->find(kMissFlash)) return !flash->onLastFrame();
  }
  return false;
}

void CoupeHint::waitOutTheMiss() {
  const bool showing = missShowing();
  if (!showing && !visible()) gotoAndPlay(1);
  setVisible(!showing);
}

}  // namespace ladle
