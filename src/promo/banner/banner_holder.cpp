#include "promo/banner/banner_holder.h"

#include <cmath>
#include <map>
#include <string>

#include "display/library/library.h"
#include "display/runtime.h"
#include "promo/orvane.h"

namespace ladle {
namespace {

/// The banner template by shape: the banner's size, the thumbnail area in it and the thumbnails' size.
struct Template {
  double b_w, b_h, c_x, c_y, c_w, c_h, t_s;
};
constexpr Template kVertical{300, 780, 18, 28, 264, 742, 242};
constexpr Template kHorizontal{780, 300, 20, 20, 742, 264, 242};

/// The holders by the names of their parents, as they first laid themselves out.
struct Holders {
  std::map<std::string, Ref<BannerHolder>> byParent;
};
Holders& holders() { return runtime().service<Holders>(); }

}  // namespace

BannerHolder::BannerHolder(const Seed& seed) : Clip(seed) {
  // Code that puts the holder on the display announces it; a scene's timeline places it on its first frame.
  hooks().on(*this, events::kAddedToStage, [this] { layOut(); });
  at(1, [this] {
    if (onStage() && !shown_) layOut();
  });
  hooks().on(*this, events::kRemovedFromStage, [this] {
    shown_ = false;
    hide();
  });
}

void BannerHolder::show() { layOut(); }

void BannerHolder::hide() { Orvane::hide(); }

BannerHolder* BannerHolder::getInstance(const Node& clip) {
  const auto found = holders().byParent.find(clip.name());
  return found == holders().byParent.end() ? nullptr : found->second.get();
}

void BannerHolder::layOut() {
  Clip& button = child("orvane_btn");
  if (!measured_) {
    // The holder as placed and scaled in the scene gives the banner's size; from then on it stands unscaled, and the
    // button, stretched to that size, is no longer seen.
    width_ = width();
    height_ = height();
    measured_ = true;
    setScale(1);
    button.setSize(width_, height_);
    button.setVisible(false);
  }
  const bool horizontal = width_ > height_;
  const Template& shape = horizontal ? kHorizontal : kVertical;
  const double ratioW = button.width() / shape.b_w;
  const double ratioH = button.height() / shape.b_h;
  Orvane::show(horizontal ? "horizontal" : "vertical", {0, 0, width_, height_}, *this,
               {std::floor(shape.c_x * ratioW), std::floor(shape.c_y * ratioH), std::floor(shape.c_w * ratioW),
                std::floor(shape.c_h * ratioH)},
               std::floor(shape.t_s * ratioH));
  shown_ = true;
  if (!registered_ && parent()) {
    holders().byParent[parent()->name()] = *this;
    registered_ = true;
  }
}

void bindBannerHolder(Library& library) { library.bind<BannerHolder>(std::string(BannerHolder::kSymbol)); }

}  // namespace ladle
