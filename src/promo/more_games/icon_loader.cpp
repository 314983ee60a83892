#include "promo/more_games/icon_loader.h"

#include <algorithm>

#include "display/runtime.h"
#include "platform/picture_codec.h"

namespace ladle {

IconLoader::IconLoader(std::map<std::string, GameInfo>& records, Arrived arrived)
    : records_(records), arrived_(std::move(arrived)) {
  clock_.onTick([this] { tick(); });
}

void IconLoader::toIconLoaderNeedArr(GameInfo& record) {
  // An address that is not on the web (a local file above all) is never fetched.
  if (record.icon_loaded || queued(record.key()) || !isWebAddress(record.icon_url)) return;
  queue_.push_back(record.key());
  record.icon_load_timer = static_cast<int>(1 + queue_.size()) * ICON_LOADER_DELAY / 2;
}

void IconLoader::forget(const std::string& key) {
  std::erase(queue_, key);
  loads_.erase(key);
}

bool IconLoader::queued(const std::string& key) const { return std::ranges::find(queue_, key) != queue_.end(); }

void IconLoader::tick() {
  for (auto at = queue_.size(); at-- > 0;) {
    const auto found = records_.find(queue_[at]);
    if (found == records_.end()) continue;
    GameInfo& record = found->second;
    if (record.icon_loaded) continue;
    if (--record.icon_load_timer > 0) continue;
    ++record.icon_load_try;
    record.icon_load_timer = record.icon_load_try * ICON_LOADER_DELAY;
    download(record);
  }
}

void IconLoader::download(GameInfo& record) {
  const std::string key = record.key();
  loads_[key] = platform().network().get(record.icon_url, clock_.guard([this, key](const Response& response) {
    // A failed try, or bytes that are no picture, wait for the next try.
    if (!response.ok()) return;
    auto picture = decodePicture(response.body);
    if (!picture) return;
    std::erase(queue_, key);
    arrived_(key, std::make_shared<const Picture>(std::move(*picture)));
  }));
}

}  // namespace ladle
