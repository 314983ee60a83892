#include "promo/interstitial/interstitial_ads.h"

#include "display/runtime.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "privacy/advert_consent.h"
#include "promo/interstitial/frame_template.h"
#include "promo/interstitial/interstitial_set.h"
#include "promo/interstitial/interstitial_view.h"
#include "promo/interstitial/pic_loader.h"
#include "promo/orvane.h"

namespace ladle {
namespace {

/// A file of the interstitial's own folder, under the cross-promotion's.
std::string cacheFile(std::string_view name) {
  return std::string(Orvane::STORAGE_DIRECTORY) + "/interstitialAds/" + std::string(name);
}
constexpr double kDesignAspect = 1.0 * InterstitialAds::DEFAULT_MC_WIDTH / InterstitialAds::DEFAULT_MC_HEIGHT;

bool storageAllowed() {
  const AdvertConsent* consent = AdvertConsent::find();
  return consent && consent->storageSupported();
}

Folder folderOf(bool external) { return external ? Folder::Documents : Folder::Storage; }

/// 100 times the screen's aspect ratio divided by the design's.
int calcRatio() {
  const DeviceInfo& device = platform().device().info();
  if (device.screenWidth <= 0 || device.screenHeight <= 0) return 100;
  return static_cast<int>(100.0 * device.screenWidth / device.screenHeight / kDesignAspect);
}

}  // namespace

std::string InterstitialAds::setFile() { return cacheFile("data.jst"); }

InterstitialAds::InterstitialAds(std::string key, ClickOperation click)
    : key_(std::move(key)),
      // Where the maker's games may share a folder the caches go there, so that one download serves them all.
      external_(storageAllowed() && platform().files().write(Folder::Documents, cacheFile("support.tss"), "")),
      pictures_(std::make_unique<PicLoader>(external_)),
      screenRatio_(calcRatio()),
      view_(std::make_unique<InterstitialView>(*this, std::move(click))) {
  if (storageAllowed()) {
    auto stored = interstitial_set::fromStoredText(platform().files().readString(folderOf(external_), setFile()));
    if (stored) data_ = std::move(*stored);
  }
  redraw();
}

InterstitialAds::~InterstitialAds() = default;

void InterstitialAds::newGamesListFromServer(const nlohmann::json& set, bool redraw) {
  auto accepted = interstitial_set::accepted(set);
  if (!accepted) {
    platform().log().note("[InterstitialAds] a set without a game to show is refused");
    return;
  }
  view_->redrawed = false;
  data_ = std::move(*accepted);
  store();
  if (redraw) this->redraw();
}

void InterstitialAds::show(Node& container, Millis delay) { view_->show(container, delay); }

bool InterstitialAds::hide() { return view_->dismiss(); }

void InterstitialAds::redraw() {
  if (!hasSet()) return;
  view_->redrawed = true;
  const auto frameTemplate = FrameTemplate::read(data_["frame_template"]);
  view_->applyTemplate(data_["games"].front(), *frameTemplate, screenRatio_);
}

void InterstitialAds::store() const {
  if (!storageAllowed()) return;
  // A set too long for the file's count is not kept; the one on the server will come again.
  (void)platform().files().writeStringBehind(folderOf(external_), setFile(), data_.dump());
}

}  // namespace ladle
