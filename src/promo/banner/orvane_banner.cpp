#include "promo/banner/orvane_banner.h"

#include <cmath>

#include "display/zone.h"
#include "promo/banner/banner_background.h"
#include "promo/banner/banner_carousel.h"
#include "promo/banner/banner_thumbnail.h"
#include "promo/banner/game_ids.h"
#include "promo/orvane.h"

namespace ladle {
namespace {

constexpr int kSideBySide = 3;
constexpr double kCarouselThumbSize = 140;
constexpr double kFitMargin = 5;

std::string textAt(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) return {};
  if (found->is_string()) return found->get<std::string>();
  if (found->is_number_integer()) return std::to_string(found->get<std::int64_t>());
  return {};
}

}  // namespace

OrvaneBanner::OrvaneBanner() = default;
OrvaneBanner::~OrvaneBanner() = default;

void OrvaneBanner::makeBackgrounds(const nlohmann::json& answer) {
  if (!answer.is_object()) return;
  bgH_ = Parked(create<BannerBackground>("horizontal", textAt(answer, "image_h")));
  bgV_ = Parked(create<BannerBackground>("vertical", textAt(answer, "image_v")));
}

void OrvaneBanner::loadBannerImages(const nlohmann::json& set, int masterId) {
  next_.data = set;
  next_.games = usableGames(set);
  const double size = bannerVersion == 1 ? std::trunc(params_.thumbSize) : kCarouselThumbSize;
  for (const auto& game : next_.games) {
    const auto ids = bannerGameOf(game);
    next_.icons.emplace_back(
        create<BannerThumbnail>(ids->gameId, ids->iconId, ids->campaignId, ids->marketUrl, masterId, size));
  }
}

bool OrvaneBanner::hasNext() const { return !next_.games.empty(); }

void OrvaneBanner::build(const BannerParams& params, Node& container) {
  clean();
  params_ = params;
  container_ = container;
  cleanIcons();
  shown_ = std::move(next_);
  next_ = Set();
  if (bannerVersion == 1) {
    constructV1();
  } else {
    constructV2();
  }
}

void OrvaneBanner::hide() {
  cleanIcons();
  clean();
  shown_ = Set();
}

bool OrvaneBanner::isUp() const { return static_cast<bool>(back_); }

void OrvaneBanner::iconLoadedUpdBanner(BannerThumbnail&) {
  if (carousel_ && carousel_->shownSomewhere()) carousel_->showNextBannerIcon(0, false);
}

void OrvaneBanner::setThumbDimentions() {
  const bool horizontal = params_.type == "horizontal";
  const double along = horizontal ? params_.area.width : params_.area.height;
  const double across = horizontal ? params_.area.height : params_.area.width;
  double& size = params_.thumbSize;
  if (size == 0 || kSideBySide * size > along) size = (along - kFitMargin) / kSideBySide;
  if (size > across) size = across;
  separation_ = (along - kSideBySide * size) / (kSideBySide + 1);
  for (auto& icon : shown_.icons) {
    if (icon.get() && icon->loaded()) icon->setThumbSize(size);
  }
}

void OrvaneBanner::constructV1() {
  clean();
  Orvane::sendBannerImpressions(shown_.data);
  const bool horizontal = params_.type == "horizontal";
  if (!horizontal && params_.type != "vertical") {
    Orvane::debugLog("Orvane.construct: You need enter a valid type, it can be 'horizontal' or 'vertical'.");
    return;
  }
  setThumbDimentions();
  Node& back = container_->make<Node>();
  back.setPosition({params_.box.x, params_.box.y});
  back_ = back;
  Parked<BannerBackground>& background = horizontal ? bgH_ : bgV_;
  if (background.get()) {
    background.placeIn(back).setSize(params_.box.width, params_.box.height);
  }
  Node& area = back.make<Zone>(Zone::Shape{.area = {0, 0, params_.area.width, params_.area.height}});
  area.setPosition({params_.area.x, params_.area.y});
  area.setName("thumbnails");
  const double size = params_.thumbSize;
  const double step = size + separation_;
  const double along = horizontal ? params_.area.width : params_.area.height;
  const double across = horizontal ? params_.area.height : params_.area.width;
  const double first = (along - kSideBySide * step + separation_) / 2;
  for (std::size_t k = 0; k < shown_.icons.size() && k < kSideBySide; ++k) {
    auto& icon = shown_.icons[k];
    if (!icon.get()) continue;
    BannerThumbnail& placed = icon.placeIn(back);
    const double offset = step * static_cast<double>(k) + first;
    const Point inArea = horizontal ? Point{offset, (across - size) / 2} : Point{(across - size) / 2, offset};
    placed.setPosition({params_.area.x + inArea.x, params_.area.y + inArea.y});
    placed.setThumbSize(size);
  }
}

void OrvaneBanner::constructV2() {
  clean();
  Node& back = container_->make<Node>();
  back.setName("orvaneBanner");
  back.setPosition({params_.box.x, params_.box.y});
  back_ = back;
  Node& area = back.make<Zone>(Zone::Shape{.area = {0, 0, params_.area.width, params_.area.height}});
  area.setPosition({params_.area.x, params_.area.y});
  area.setName("thumbnails");
  if (!carousel_) carousel_ = std::make_unique<BannerCarousel>();
  carousel_->build(params_, bannerAlign, back, {.games = &shown_.games, .thumbnails = &shown_.icons});
}

void OrvaneBanner::cleanIcons() {
  for (auto& icon : shown_.icons) icon.takeOff();
  shown_.icons.clear();
}

void OrvaneBanner::clean() {
  if (carousel_) carousel_->takeDown();
  for (auto* background : {&bgH_, &bgV_}) background->takeOff();
  if (Node* back = back_.get()) back->remove();
  back_ = {};
}

}  // namespace ladle
