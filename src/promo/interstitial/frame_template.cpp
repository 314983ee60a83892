#include "promo/interstitial/frame_template.h"

#include <cmath>

#include "promo/interstitial/interstitial_ads.h"
#include "promo/interstitial/nearest_ratio.h"
#include "promo/interstitial/set_fields.h"

namespace ladle {
namespace {

constexpr double kDesignWidth = InterstitialAds::DEFAULT_MC_WIDTH;
constexpr double kDesignHeight = InterstitialAds::DEFAULT_MC_HEIGHT;
/// Beyond these a template would put its frame far off any screen, or make it absurdly large.
constexpr double kMostFill = 400;
constexpr double kMostOffset = 10 * kDesignWidth;
constexpr double kMostPercent = 1000;
constexpr std::size_t kMostAlign = 16;
constexpr std::size_t kMostPictures = 32;
constexpr std::size_t kMostAddress = 2048;
constexpr std::size_t kMostElements = 64;
/// Screens wider than this take the built-in pictures drawn for 16:9, narrower ones those drawn for 3:2.
constexpr int kWideShapeFrom = 124;
constexpr int kWideShape = 177;
constexpr int kNarrowShape = 150;
constexpr double kCreativeInset = 2;

/// "default", or a list of addresses; left out, the built-in picture.
bool readPictures(const nlohmann::json& record, const char* key, std::optional<std::vector<std::string>>& into) {
  if (!set_fields::present(record, key)) return true;
  const nlohmann::json& value = record.at(key);
  if (value == "default") return true;
  if (!value.is_array() || value.size() > kMostPictures) return false;
  into.emplace();
  for (const auto& address : value) {
    if (!address.is_string() || address.get_ref<const std::string&>().size() > kMostAddress) return false;
    into->push_back(address.get<std::string>());
  }
  return true;
}

}  // namespace

std::optional<FrameTemplate> FrameTemplate::read(const nlohmann::json& record) {
  if (!record.is_object()) return std::nullopt;
  FrameTemplate read;
  using set_fields::readInto;
  bool sound = readInto(record, "fill_width", 0, kMostFill, read.fillWidth) &&
               readInto(record, "fill_height", 0, kMostFill, read.fillHeight) &&
               readInto(record, "x_offset", -kMostOffset, kMostOffset, read.xOffset) &&
               readInto(record, "y_offset", -kMostOffset, kMostOffset, read.yOffset) &&
               readInto(record, "x_align", kMostAlign, read.xAlign) &&
               readInto(record, "y_align", kMostAlign, read.yAlign) &&
               readInto(record, "btn_close_x", -kMostPercent, kMostPercent, read.closeX) &&
               readInto(record, "btn_close_y", -kMostPercent, kMostPercent, read.closeY) &&
               readInto(record, "btn_close_scale", 0, kMostPercent, read.closeScale) &&
               readInto(record, "bg_alpha", 0, 100, read.backdropAlpha) &&
               set_fields::readColourInto(record, "bg_color", read.backdrop) &&
               readPictures(record, "pic_frame", read.framePictures) &&
               readPictures(record, "pic_btn_close", read.closePictures);
  if (set_fields::present(record, "additional_elements")) {
    const nlohmann::json& elements = record.at("additional_elements");
    sound = sound && elements.is_array() && elements.size() <= kMostElements;
    if (sound) read.elements = elements;
  }
  if (!sound) return std::nullopt;
  return read;
}

FrameLayout FrameLayout::of(const FrameTemplate& frameTemplate, int screenRatio) {
  const int shape = screenRatio >= kWideShapeFrom ? kWideShape : kNarrowShape;
  const double width = std::trunc(kDesignWidth * frameTemplate.fillWidth / 100);
  const double height = std::trunc(kDesignHeight * frameTemplate.fillHeight / 100);
  const double freeWidth = kDesignWidth * (1 - frameTemplate.fillWidth / 100);
  const double freeHeight = kDesignHeight * (1 - frameTemplate.fillHeight / 100);
  double x = frameTemplate.xOffset;
  if (frameTemplate.xAlign == "center") x += freeWidth / 2;
  if (frameTemplate.xAlign == "right") x += freeWidth;
  double y = frameTemplate.yOffset;
  if (frameTemplate.yAlign == "center") y += freeHeight / 2;
  if (frameTemplate.yAlign == "bottom") y += freeHeight;

  FrameLayout layout;
  layout.frame = {x, y, width, height};
  layout.closeCentre = layout.inFrame(frameTemplate.closeX, frameTemplate.closeY);
  const auto pick = [&](const std::optional<std::vector<std::string>>& addresses, const char* builtIn) {
    return addresses ? findNearestRatioJpg(*addresses, screenRatio) : builtIn + std::to_string(shape);
  };
  layout.framePicture = pick(frameTemplate.framePictures, "frame_default_");
  layout.closePicture = pick(frameTemplate.closePictures, "close_default_");
  return layout;
}

Rect FrameLayout::creative() const { return frame.grown(-kCreativeInset); }

Point FrameLayout::inFrame(double xPercent, double yPercent) const {
  return {frame.x + frame.width * xPercent / 100, frame.y + frame.height * yPercent / 100};
}

}  // namespace ladle
