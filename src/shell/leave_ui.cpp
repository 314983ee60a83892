/*
 * Keeps one dialog that moves between this object and the stage. Keys and application events
 * choose a panel; `open` puts the dialog on the stage if needed and swaps panels in place, and
 * `close` takes it back. `offStage_` doubles as the state: it is filled while the dialog is hidden
 * and empty while it shows.
 */
#include "shell/leave_ui.h"

#include <utility>

#include "ads/ad_mob_as_v3.h"
#include "display/runtime.h"
#include "platform/device.h"
#include "promo/orvane.h"
#include "shell/game_main.h"
#include "shell/promo_visits.h"

namespace ladle {
namespace {

// The panels are drawn 800 by 480, and stretched to 95 % of the stage's width.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 480;
constexpr int kWidth = kStageWidth * 95 / 100;
// The multiplication comes first because these are whole numbers. A stage 1024 wide gives a width
// of 972 and a height of 583, cut from 583.2, so the two ratios below can differ slightly.
constexpr int kHeight = kWidth * kDesignHeight / kDesignWidth;
constexpr double kWidthRatio = static_cast<double>(kWidth) / kDesignWidth;
constexpr double kHeightRatio = static_cast<double>(kHeight) / kDesignHeight;

// The banner is designed 780 by 300, and fitted into its box on the panel.
constexpr Rect kBannerBox{206 * kWidthRatio, 300 * kHeightRatio, 386 * kWidthRatio, 148 * kHeightRatio};
// With both panel ratios at 1, the scales are 386 / 780, about 0.495, and 148 / 300, about 0.493.
constexpr double kBannerScaleX = kBannerBox.width / 780;
constexpr double kBannerScaleY = kBannerBox.height / 300;
constexpr Rect kBannerStrip{20 * kBannerScaleX, 20 * kBannerScaleY, 742 * kBannerScaleX, 264 * kBannerScaleY};
constexpr double kThumbnailSize = 242 * kBannerScaleX;

// A panel fades in over a few frames as it opens, so that it does not pop up over the game.
constexpr Millis kFadeIn = 200;

}  // namespace

// `offStage_` is declared before `dialog_` and must stay so, since the reference is made from it.
LeaveUi::LeaveUi(GameMain& game) : game_(game), offStage_(createSymbol("shell/LeaveUi")), dialog_(*offStage_) {
  Clip& resume = dialog_->child("resume_ui");
  Clip& leave = dialog_->child("leave_ui");
  dialog_->setName("leaveui");
  dialog_->setPosition({(kStageWidth - kWidth) / 2.0, (kStageHeight - kHeight) / 2.0});
  resume.setScale(kWidthRatio, kHeightRatio);
  leave.setScale(kWidthRatio, kHeightRatio);

  hooks_.on(resume, events::kClick, [this] {
    // Announced before closing, so listeners still find `resumeOn()` true.
    dialog_->dispatchEvent(EVENT_RESUME_CLOSE);
    close();
  });
  hooks_.on(leave.child("leaveui_yes"), events::kPress, [] { platform().device().exit(); });
  hooks_.on(leave.child("leaveui_no"), events::kPress, [this] { close(); });
  hooks_.on(runtime(), events::kKey, [this](Event& event) { onKey(event.key); });
  hooks_.on(runtime(), events::kDeactivate, [this] { onDeactivate(); });
  hooks_.on(runtime(), events::kActivate, [this] { backgroundMode_ = false; });
  hooks_.on(runtime(), events::kExiting, [this] { game_.activateSound(false); });
}

void LeaveUi::onKey(DeviceKey key) {
  if (key == DeviceKey::Back || key == DeviceKey::Menu) open(Panel::Exit);
  if (key == DeviceKey::Other) game_.activateSound(false);
}

void LeaveUi::onDeactivate() {
  // Set before the early return, because the preloader waits on this flag during start-up too.
  backgroundMode_ = true;
  // Called outside the condition, since `||` would skip it while the preloader is active.
  const bool fromPromotion = game_.promoVisits().takeOrvaneInterstitial();
  if (game_.preloaderActive() || fromPromotion) return;
  game_.activateSound(false);
  // Lets `close` bring the sound back only if this handler took it away; an exit panel opened by
  // itself leaves the sound alone.
  silenced_ = true;
  open(Panel::Resume);
}

void LeaveUi::open(Panel panel) {
  if (offStage_) enterStage();
  dialog_->raise();
  resumeOn_ = panel == Panel::Resume;
  dialog_->dispatchEvent(resumeOn_ ? EVENT_RESUME_OPEN : EVENT_LEAVE_OPEN);
  dialog_->child("resume_ui").setVisible(resumeOn_);
  dialog_->child("leave_ui").setVisible(!resumeOn_);
  fadeIn();
}

void LeaveUi::fadeIn() {
  fading_.clear();
  dialog_->setAlpha(0);
  // The tween holds its own reference and tests it, in case the dialog is gone before the fade
  // ends.
  fading_.tween(0, 1, kFadeIn, [dialog = dialog_](double alpha) {
    if (dialog) dialog->setAlpha(alpha);
  });
}

void LeaveUi::enterStage() {
  // The move empties `offStage_`; from here the dialog is reached through `dialog_`.
  stage().add(std::move(offStage_));
  Orvane::show("horizontal", kBannerBox, *dialog_, kBannerStrip, kThumbnailSize);
  if (game_.adMob().isSupported()) game_.adMob().setVisibility(false);
}

void LeaveUi::close() {
  if (offStage_) return;
  offStage_ = dialog_->detach();
  // An unfinished fade is stopped before the alpha is reset, or it would go on changing it.
  fading_.clear();
  dialog_->setAlpha(1);
  resumeOn_ = false;
  if (game_.adMob().isSupported()) game_.adMob().setVisibility(true);
  if (std::exchange(silenced_, false)) game_.activateSound(true);
}

}  // namespace ladle
