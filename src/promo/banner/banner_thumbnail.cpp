#include "promo/banner/banner_thumbnail.h"

#include <cstdlib>

#include "display/bitmap.h"
#include "display/runtime.h"
#include "platform/address.h"
#include "platform/picture_codec.h"
#include "promo/orvane.h"

namespace ladle {

Request loadThumb(const std::string& pictureId, Node& into, std::function<void(const Response&)> done) {
  const std::string address = Path::icon(pictureId);
  // A picture id comes from the server: only a web address is fetched, never a local file.
  if (!isWebAddress(address)) return {};
  return platform().network().get(address, into.hooks().guard(std::move(done)));
}

BannerThumbnail::BannerThumbnail(std::string gameId, std::string iconId, std::string campaignId, std::string marketUrl,
                                 int masterId, double size)
    : gameId_(std::move(gameId)),
      campaignId_(std::move(campaignId)),
      marketUrl_(std::move(marketUrl)),
      masterId_(masterId),
      size_(size) {
  setName("thumbnail");
  setHandCursor(true);
  setChildrenTakePointer(false);
  load_ = loadThumb(iconId, *this, [this](const Response& response) { arrived(response); });
  hooks().on(*this, events::kRelease, [this] { tapped(); });
}

void BannerThumbnail::arrived(const Response& response) {
  auto picture = response.ok() ? decodePicture(response.body) : std::nullopt;
  if (!picture) {
    Orvane::debugLog("Orvane thumbnail failed: " + (response.ok() ? std::string("not a picture") : response.error));
    return;
  }
  loaded_ = true;
  Orvane::iconLoadedUpdBanner(*this);
  make<Bitmap>(std::make_shared<const Picture>(std::move(*picture)));
  setThumbSize(size_);
}

void BannerThumbnail::setThumbSize(double size) {
  size_ = size;
  if (!loaded_ || children().empty()) return;
  children().front()->setSize(size, size);
}

void BannerThumbnail::tapped() {
  if (!loaded_) return;
  const int campaign = std::atoi(campaignId_.c_str());
  Orvane::bannerClick(gameId_, campaign, masterId_, marketUrl_);
}

}  // namespace ladle
