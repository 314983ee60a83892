#include "promo/interstitial/interstitial_view.h"

#include <algorithm>
#include <cmath>

#include "display/runtime.h"
#include "display/zone.h"
#include "privacy/boot_up.h"
#include "promo/interstitial/frame_template.h"
#include "promo/interstitial/interstitial_set.h"
#include "promo/interstitial/pic_loader.h"
#include "promo/interstitial/template_element.h"
#include "promo/loc_orvane.h"
#include "promo/orvane.h"

namespace ladle {
namespace {

constexpr double kDesignWidth = InterstitialAds::DEFAULT_MC_WIDTH;
constexpr double kDesignHeight = InterstitialAds::DEFAULT_MC_HEIGHT;
constexpr Rect kStill{0, 0, BootUp::STAGE_WIDTH, BootUp::STAGE_HEIGHT};
/// Where the view waits, out of sight: below the screen before it slides in, beside it once gone.
constexpr double kBelow = 5000;
constexpr double kAside = 5000;
/// The slide out ends above the screen.
constexpr double kAbove = -800;
// The backdrop fades by a step and a tenth of what remains; the view slides in keeping a third of its distance a
// frame, and out keeping three quarters.
constexpr double kFadeStep = 0.02;
constexpr double kFadeShare = 10;
constexpr double kFadeCloseEnough = 0.1;
constexpr double kSlideInDivisor = 1.5;
constexpr double kSlideInCloseEnough = 3;
constexpr double kSlideOutDivisor = 4;
constexpr double kSlideOutCloseEnough = 30;

Node& displayRoot(Node& container) {
  Node* root = &container;
  while (root->parent()) root = root->parent();
  return *root;
}

template <class T>
Ref<T> hold(Owned<T>& held) {
  return Ref<T>(held.get());
}

}  // namespace

InterstitialView::InterstitialView(InterstitialAds& owner, InterstitialAds::ClickOperation click)
    : owner_(owner),
      click_(std::move(click)),
      layerHeld_(create<Node>()),
      backdropHeld_(create<Node>()),
      stillHeld_(create<Bitmap>()) {
  layer_ = hold(layerHeld_);
  backdrop_ = hold(backdropHeld_);
  still_ = hold(stillHeld_);
  layer_->setName("interstitialAds");
  backdrop_->setName("interstitialBackdrop");
  backdrop_->ignorePointer();
  still_->ignorePointer();

  // The creative lies under its frame, and the close button over both.
  Node& creativeArea = layer_->make<Node>();
  creativeArea.setName("creative");
  creativeArea.makeButton();
  creative_ = creativeArea.make<Bitmap>();
  frame_ = layer_->make<Bitmap>();
  frame_->setName("frame");
  frame_->ignorePointer();
  Node& closeArea = layer_->make<Node>();
  closeArea.setName("close");
  closeArea.makeButton();
  close_ = closeArea.make<Bitmap>();

  frames_.on(creativeArea, events::kPress, [this] { pressCreative(); });
  frames_.on(closeArea, events::kPress, [this] { closing_ = true; });
  frames_.onTick([this] { advance(); });
}

InterstitialView::~InterstitialView() = default;

void InterstitialView::applyTemplate(const nlohmann::json& game, const FrameTemplate& frameTemplate, int screenRatio) {
  game_ = game;
  PicLoader& pictures = owner_.PIC();
  const FrameLayout layout = FrameLayout::of(frameTemplate, screenRatio);
  targetOpacity_ = frameTemplate.backdropAlpha / 100;
  if (frameTemplate.backdrop != backdropColour_ || !cover_) {
    backdropColour_ = frameTemplate.backdrop;
    if (cover_) cover_->remove();
    cover_ = backdrop_->make<Zone>(Zone::Shape{.area = kStill, .fill = backdropColour_});
    cover_->ignorePointer();
  }

  const Rect inside = layout.creative();
  creative_->setPosition({inside.x, inside.y});
  pictures.replaceBmd(*creative_, inside.width, inside.height, interstitial_set::creativeFor(game, screenRatio));
  frame_->setPosition({layout.frame.x, layout.frame.y});
  pictures.replaceBmd(*frame_, layout.frame.width, layout.frame.height, layout.framePicture);

  closeCentre_ = layout.closeCentre;
  if (frameTemplate.closeScale != 0) close_->setScale(frameTemplate.closeScale / 100);
  pictures.replaceBmd(*close_, -1, -1, layout.closePicture, [this](Bitmap&) { centreClose(); });
  centreClose();

  for (const auto& element : elements_) {
    if (element) element->remove();
  }
  elements_.clear();
  for (const auto& record : frameTemplate.elements) {
    if (auto element = makeTemplateElement(record, pictures, layout))
      elements_.emplace_back(&layer_->add(std::move(element)));
  }
}

void InterstitialView::centreClose() {
  // Its area moves so that the middle of the picture, at its scale, falls on the wanted centre.
  const Point middle = close_->bounds().centre();
  close_->parent()->setPosition({closeCentre_.x - middle.x, closeCentre_.y - middle.y});
}

void InterstitialView::show(Node& container, Millis delay) {
  delay_ = delay;
  root_ = displayRoot(container);
  if (!owner_.hasSet()) return;
  // A second call while one advert is on its way or up would take the hidden game for hidden by the game itself.
  if (pending_ || onDisplay()) return;
  // A set that came while no advert was up, to be laid out once one left, is laid out now: the advert shows the game
  // whose impression the front reports.
  if (!redrawed) owner_.redraw();
  pending_ = true;
  closing_ = false;
  freezeTimer_.after(delay_, [this] { freeze(); });
}

void InterstitialView::freeze() {
  pending_ = false;
  // A root that has gone, or a view that went with an earlier root, has nothing to show on.
  if (!root_ || !layerHeld_ || !backdropHeld_ || !stillHeld_) return;
  Node& root = *root_;
  Orvane::texts().loadCookiesOrUseOSlangOrSetDefault();
  still_->setPicture(
      std::make_shared<const Picture>(&root == &stage() ? runtime().snapshot() : runtime().snapshot(root, kStill)));
  alreadyHidden_.clear();
  std::vector<Ref<Node>> children;
  for (const auto& child : root.children()) children.emplace_back(child.get());
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!*child) continue;
    if ((*child)->visible()) {
      (*child)->setVisible(false);
    } else {
      alreadyHidden_.push_back(*child);
    }
  }
  root.add(std::move(stillHeld_));
  root.add(std::move(backdropHeld_));
  root.add(std::move(layerHeld_));
  frozen_ = true;
  layer_->setY(kBelow);
  opacity_ = 0;
  paintBackdrop();
  layer_->setScale(kStill.width / kDesignWidth, kStill.height / kDesignHeight);
  backdrop_->setVisible(true);
  layer_->setVisible(true);
  backdrop_->setX(0);
  layer_->setX(0);
}

void InterstitialView::advance() {
  if (!onDisplay() || !layer_->visible()) return;
  if (closing_) {
    close();
  } else {
    open();
  }
}

void InterstitialView::open() {
  if (targetOpacity_ - opacity_ > kFadeCloseEnough) {
    opacity_ += kFadeStep + (targetOpacity_ - opacity_) / kFadeShare;
    paintBackdrop();
    return;
  }
  if (std::abs(layer_->y()) >= kSlideInCloseEnough) layer_->setY(layer_->y() - layer_->y() / kSlideInDivisor);
}

void InterstitialView::close() {
  if (std::abs(kAbove - layer_->y()) > kSlideOutCloseEnough) {
    layer_->setY(layer_->y() + (kAbove - layer_->y()) / kSlideOutDivisor);
    return;
  }
  if (opacity_ > 0) {
    opacity_ += -kFadeStep - opacity_ / kFadeShare;
    paintBackdrop();
    return;
  }
  dismiss();
}

void InterstitialView::paintBackdrop() { backdrop_->setAlpha(opacity_); }

void InterstitialView::pressCreative() {
  if (click_) click_(game_);
  dismiss();
}

bool InterstitialView::dismiss() {
  if (!root_ || !layer_) return false;
  pending_ = false;
  freezeTimer_.clear();
  const bool wasShown = onDisplay();
  backdrop_->setVisible(false);
  layer_->setVisible(false);
  backdrop_->setX(kAside);
  layer_->setX(kAside);
  if (wasShown) Orvane::DISPACHER().dispatchEvent(Orvane::INTERSTITIAL_DISMISSED);
  if (!layerHeld_) layerHeld_ = layer_->detach();
  if (!backdropHeld_) backdropHeld_ = backdrop_->detach();
  if (!stillHeld_) stillHeld_ = Owned<Bitmap>(static_cast<Bitmap*>(still_->detach().release()));
  if (std::exchange(frozen_, false) && root_) {
    for (const auto& child : root_->children()) {
      const bool hiddenBefore =
          std::ranges::any_of(alreadyHidden_, [&](const Ref<Node>& hidden) { return hidden.get() == child.get(); });
      if (!hiddenBefore) child->setVisible(true);
    }
  }
  alreadyHidden_.clear();
  if (!redrawed) owner_.redraw();
  return wasShown;
}

}  // namespace ladle
