#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "display/hooks.h"
#include "display/lifetime.h"
#include "display/node.h"
#include "promo/banner/banner_params.h"
#include "promo/banner/parked.h"

namespace ladle {

class BannerThumbnail;
class BannerBackground;
class BannerCarousel;

/// The cross-promotion's banner: the sets of games it shows, their thumbnails, and the banner built from them in a
/// container. Version 1 shows three thumbnails on a background; any other version is the one-game carousel.
class OrvaneBanner {
 public:
  OrvaneBanner();
  ~OrvaneBanner();
  OrvaneBanner(const OrvaneBanner&) = delete;
  OrvaneBanner& operator=(const OrvaneBanner&) = delete;

  int bannerVersion = 2;
  int bannerAlign = 0;  ///< of the carousel: -1 top or left, 0 middle, 1 bottom or right

  /// The version 1 backgrounds, from the authentication answer's `image_h` and `image_v`.
  void makeBackgrounds(const nlohmann::json& answer);
  /// A set from the server (`total` and `games`) becomes the next one shown, and its thumbnails start loading. The
  /// thumbnails carry `masterId` into their tap reports. A faulty game is left out.
  void loadBannerImages(const nlohmann::json& set, int masterId);
  /// Whether a next set with at least one game is waiting.
  bool hasNext() const;
  /// Takes down any banner, makes the next set the shown one and builds the banner in the container.
  void build(const BannerParams& params, Node& container);
  /// Takes the banner down and forgets the shown set.
  void hide();
  bool isUp() const;
  const BannerParams& params() const { return params_; }
  /// The holder of the banner that is up, or null.
  Node* holder() const { return back_.get(); }
  /// The carousel, once a carousel banner has been built.
  BannerCarousel* carousel() const { return carousel_.get(); }

  /// A thumbnail's picture has arrived: the carousel shows its game again, without the transition.
  void iconLoadedUpdBanner(BannerThumbnail& thumbnail);

 private:
  struct Set {
    nlohmann::json games = nlohmann::json::array();  ///< the games the banner can show, in the set's order
    nlohmann::json data;                             ///< the set as it came
    std::vector<Parked<BannerThumbnail>> icons;
  };

  void constructV1();
  void constructV2();
  void clean();
  void cleanIcons();
  void setThumbDimentions();

  BannerParams params_;
  Ref<Node> container_;
  Set shown_;
  Set next_;
  Parked<BannerBackground> bgH_;
  Parked<BannerBackground> bgV_;
  Ref<Node> back_;         ///< the holder, while a banner is up
  double separation_ = 0;  ///< between the three thumbnails
  std::unique_ptr<BannerCarousel> carousel_;
};

}  // namespace ladle
