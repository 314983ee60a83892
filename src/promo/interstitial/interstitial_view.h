#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "display/bitmap.h"
#include "display/hooks.h"
#include "display/node.h"
#include "display/zone.h"
#include "promo/interstitial/interstitial_ads.h"

namespace ladle {

struct FrameTemplate;

/// What the interstitial puts on the display: a still picture of the game, a coloured backdrop over it, and the
/// template with the game's creative, its frame, the close button and the extra elements. The game below is hidden
/// while the advert is up, and comes back as it was.
class InterstitialView {
 public:
  InterstitialView(InterstitialAds& owner, InterstitialAds::ClickOperation click);
  ~InterstitialView();
  InterstitialView(const InterstitialView&) = delete;
  InterstitialView& operator=(const InterstitialView&) = delete;

  /// Lays a game out in a template, for a screen of a shape.
  void applyTemplate(const nlohmann::json& game, const FrameTemplate& frameTemplate, int screenRatio);
  /// Schedules the freeze on the container's display root; nothing while one is pending or the advert is up.
  void show(Node& container, Millis delay);
  /// Takes everything off at once and gives the game back; whether the advert was up.
  bool dismiss();

  bool onDisplay() const { return layer_ && layer_->parent() != nullptr; }
  /// Laid out since the last new set.
  bool redrawed = false;

 private:
  void freeze();
  void advance();
  void open();
  void close();
  void paintBackdrop();
  void pressCreative();
  void centreClose();
  void addElements(const nlohmann::json& records, const Rect& frame);

  InterstitialAds& owner_;
  InterstitialAds::ClickOperation click_;
  nlohmann::json game_;

  // Held here while off the display, and by the display root while on it.
  Owned<Node> layerHeld_;
  Owned<Node> backdropHeld_;
  Owned<Bitmap> stillHeld_;
  Ref<Node> layer_;
  Ref<Node> backdrop_;
  Ref<Bitmap> still_;
  Ref<Node> root_;

  Ref<Bitmap> creative_;
  Ref<Bitmap> frame_;
  Ref<Bitmap> close_;
  Ref<Zone> cover_;
  Point closeCentre_;
  std::vector<Ref<Node>> elements_;
  std::vector<Ref<Node>> alreadyHidden_;
  bool frozen_ = false;

  Colour backdropColour_ = 0;
  double opacity_ = 0;
  double targetOpacity_ = 1;
  Millis delay_ = 100;
  bool pending_ = false;
  bool closing_ = false;

  Hooks frames_;
  Hooks freezeTimer_;
};

}  // namespace ladle
