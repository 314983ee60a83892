/*
 * Builds a banner background in two stages: a zone of the nominal size at once, then the loaded
 * picture, stretched to that same size whatever its own proportions. When the load or the decoding
 * fails, the zone stays alone and a debug line is written.
 */
#include "promo/banner/banner_background.h"

#include "display/bitmap.h"
#include "display/zone.h"
#include "platform/picture_codec.h"
#include "promo/banner/banner_thumbnail.h"
#include "promo/orvane.h"

namespace ladle {

BannerBackground::BannerBackground(const std::string& shape, const std::string& pictureId)
    : horizontal_(shape == "horizontal") {
  const double width = horizontal_ ? kLong : kShort;
  const double height = horizontal_ ? kShort : kLong;
  make<Zone>(Zone::Shape{.area = {0, 0, width, height}});
  load_ = loadThumb(pictureId, *this, [this, width, height](const Response& response) {
    auto picture = response.ok() ? decodePicture(response.body) : std::nullopt;
    if (!picture) {
      Orvane::debugLog("Orvane background failed");
      return;
    }
    auto& shown = make<Bitmap>(std::make_shared<const Picture>(std::move(*picture)));
    shown.setSize(width, height);
  });
}

}  // namespace ladle
