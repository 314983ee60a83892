/*
 * Places the corner menu against the nearest screen corner and fills it with the privacy kit's own
 * buttons. Setup waits until the clip is on stage, picks the corner from the original position,
 * moves the menu there and borrows the buttons. From then on a tick handler watches the screen
 * around it, switching the menu to its two-button look or removing the holder.
 */
#include "privacy/btn_config.h"

#include <algorithm>
#include <cmath>

#include "display/runtime.h"
#include "privacy/privacy_policy.h"

namespace ladle {
namespace {

// Far outside the stage in either direction, so that the clamp in setUp ends at the screen's edge.
constexpr double kFarAway = 5000;
constexpr int kMarginBeyondBorder = 10;

/// 1 top left, 2 top right, 3 bottom right, 4 bottom left; a point on a centre line counts as top left.
int cornerOf(Point onStage) {
  const double midX = kStageWidth / 2.0;
  const double midY = kStageHeight / 2.0;
  if (onStage.x == midX || onStage.y == midY) return 1;
  if (onStage.y < midY) return onStage.x < midX ? 1 : 2;
  return onStage.x < midX ? 4 : 3;
}

}  // namespace

BtnConfig::BtnConfig(const Seed& seed) : Clip(seed) {
  stop();
  child("btnConfig").setVisible(false);
  child("menu").stop();
  at(1, [this] {
    // The position can only be judged on stage, so setup runs now or waits for the clip to be
    // added.
    if (onStage()) return setUp();
    watching_.on(*this, events::kAddedToStage, [this] { setUp(); });
  });
}

void BtnConfig::moveInto(Clip* placeholder, Clip* button) {
  // A button already in this placeholder is left alone, so the call can be repeated without harm.
  if (!placeholder || !button || button->parent() == placeholder) return;
  while (!placeholder->children().empty()) placeholder->children().back()->remove();
  // Detaching hands over ownership, which the placeholder then takes.
  Owned<Node> taken = button->detach();
  if (taken) placeholder->add(std::move(taken));
  button->setVisible(true);
}

void BtnConfig::setUp() {
  // Drops the added-to-stage listener, so setup does not run again.
  watching_.clear();
  holder_ = parent();
  Node* holder = holder_.get();
  if (!holder || !holder->parent()) return;
  PrivacyPolicy& kit = PrivacyPolicy::INS();
  Clip& menu = child("menu");
  // Must be read before the holder is moved below, since the move loses the original place.
  corner_ = cornerOf(parent()->toStage(position()));
  // Each corner has two frames, the odd one for the privacy button alone: corners 1 to 4 give 1,
  // 3, 5 and 7.
  menu.gotoAndStop(1 + 2 * (corner_ - 1));
  if (kit.btnConfigMagnetCorner) {
    const double sideX = corner_ == 2 || corner_ == 3 ? kFarAway : -kFarAway;
    const double sideY = corner_ >= 3 ? kFarAway : -kFarAway;
    holder->setPosition({sideX, sideY});
    holder->setScale(kit.btnConfigSize);
    // A border of -12 gives a margin of -22. With a gear 100 wide, x is then held between 28 and
    // the stage width less 28, so it may overhang the edge by 22.
    const double margin = kit.btnConfigBorder - kMarginBeyondBorder;
    const Rect gear = child("btnConfig").bounds();
    const double bw = std::trunc(gear.width / 2);
    const double bh = std::trunc(gear.height / 2);
    // Measured again, because the holder has since moved and been scaled.
    const Point onStage = parent()->toStage(position());
    const Point clamped{std::clamp(onStage.x, bw + margin, kStageWidth - (bw + margin)),
                        std::clamp(onStage.y, bh + margin, kStageHeight - (bh + margin))};
    setPosition(parent()->toLocal(clamped));
  }
  moveInto(menu.find("btnPrv"), kit.btnMainPrivacy());
  moveInto(menu.find("btnCns"), kit.btnMainConsent());
  holder->raise();
  watched_ = dynamic_cast<Clip*>(holder->parent());
  watchedFrame_ = watched_ ? watched_->currentFrame() : 0;
  watching_.onTick([this] { everyFrame(); });
}

void BtnConfig::everyFrame() {
  Clip& menu = child("menu");
  // The menu belongs to one frame of the surrounding screen; when that frame changes or the menu
  // leaves the stage, the holder goes too.
  if (!menu.onStage() || !watched_ || watched_->currentFrame() != watchedFrame_) {
    watching_.clear();
    if (holder_) holder_->remove();
    return;
  }
  const Clip* consent = PrivacyPolicy::INS().btnMainConsent();
  if (!bothShown_ && consent && consent->scaleX() > 0) {
    bothShown_ = true;
    // The even frame has room for both buttons: corner 3 goes from frame 5 to 6.
    menu.gotoAndStop(2 * corner_);
  }
}

}  // namespace ladle
