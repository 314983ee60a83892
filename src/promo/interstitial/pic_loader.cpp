/*
 * Puts pictures into bitmaps by address, whatever source they come from. A request is answered at
 * once from memory or a built-in drawing; otherwise the target is noted twice, by address and with
 * its size and callback, and the file is tried, then the network. A picture from either goes into
 * memory before the noted targets are served. Downloads start and retry only on the tick hook.
 */
#include "promo/interstitial/pic_loader.h"

#include <algorithm>
#include <array>

#include "display/clip.h"
#include "display/runtime.h"
#include "platform/files.h"
#include "platform/picture_codec.h"
#include "promo/interstitial/picture_file.h"

namespace ladle {
namespace {

struct BuiltIn {
  std::string_view name;
  std::string_view symbol;
};

/// Pictures that every template may name, drawn with the game.
constexpr std::array kBuiltIns{
    BuiltIn{"frame_default_150", "promo/interstitial/DsIntrsFrame150"},
    BuiltIn{"frame_default_177", "promo/interstitial/DsIntrsFrame177"},
    BuiltIn{"close_default_150", "promo/interstitial/DsIntrsBtnClose150"},
    BuiltIn{"close_default_177", "promo/interstitial/DsIntrsBtnClose177"},
    BuiltIn{"ads_default", "promo/interstitial/DsIntrsADS"},
};

/// A drawing as a picture, one pixel a unit, with its top left corner where the drawing's bounds begin.
std::shared_ptr<const Picture> rasterise(std::string_view symbol) {
  Owned<Clip> drawing = createSymbol(Seed(symbol));
  const Rect bounds = drawing->localBounds();
  return std::make_shared<const Picture>(runtime().snapshot(*drawing, bounds));
}

Folder folderOf(bool external) { return external ? Folder::Documents : Folder::Storage; }

// Nothing for an address whose file name would be too long; such a picture is neither looked for
// on disk nor stored there.
std::optional<std::string> filePath(std::string_view address) {
  const auto name = picture_file::convertUrl2File(address);
  if (!name) return std::nullopt;
  return std::string(PicLoader::kFolder) + "/" + *name;
}

}  // namespace

PicLoader::PicLoader(bool external) : external_(external) {
  hooks_.onTick([this] {
    if (!queue_.empty()) advanceDownloads();
  });
}

PicLoader::~PicLoader() = default;

void PicLoader::replaceBmd(Bitmap& target, double width, double height, const std::string& address, Arrived arrived) {
  const bool builtIn = std::ranges::any_of(kBuiltIns, [&](const BuiltIn& b) { return b.name == address; });
  if (address.empty() || (!builtIn && !isWebAddress(address))) return;
  if (const auto picture = find(address)) {
    show(target, picture, width, height);
    if (arrived) arrived(target);
    return;
  }
  // A target has at most one wish, so a newer request replaces its size and callback; wishes of
  // bitmaps that are gone are cleared on the way.
  std::erase_if(wishes_, [&](const Wish& wish) { return !wish.target || wish.target.get() == &target; });
  wishes_.push_back({target, width, height, std::move(arrived)});
  auto& waiting = waiting_[address];
  if (std::ranges::none_of(waiting, [&](const Ref<Bitmap>& ref) { return ref.get() == &target; })) {
    waiting.emplace_back(target);
  }
  // Comes last because a readable file is served before this call returns, and the target must be
  // noted by then.
  tryDisk(address);
}

std::shared_ptr<const Picture> PicLoader::find(const std::string& address) {
  if (const auto known = memory_.find(address); known != memory_.end()) return known->second;
  for (const BuiltIn& builtIn : kBuiltIns) {
    if (builtIn.name == address) return memory_[address] = rasterise(builtIn.symbol);
  }
  return nullptr;
}

void PicLoader::tryDisk(const std::string& address) {
  const auto path = filePath(address);
  const auto bytes = path ? platform().files().read(folderOf(external_), *path) : std::nullopt;
  auto picture = bytes && !bytes->empty() ? decodePicture(*bytes) : std::nullopt;
  if (!picture) {
    // Absent, empty or damaged: it counts as never stored.
    queueDownload(address);
    return;
  }
  const auto kept = std::make_shared<const Picture>(std::move(*picture));
  memory_[address] = kept;
  fill(address, kept);
}

void PicLoader::queueDownload(const std::string& address) {
  if (std::ranges::any_of(queue_, [&](const Download& d) { return d.address == address; })) return;
  queue_.push_back({.address = address, .id = ++lastId_});
}

void PicLoader::advanceDownloads() {
  // Counting down keeps the indices still to be visited valid when an entry is erased.
  for (std::size_t i = queue_.size(); i-- > 0;) {
    Download& download = queue_[i];
    if (download.loaded) {
      queue_.erase(queue_.begin() + static_cast<long>(i));
      continue;
    }
    // A new entry has a wait of 0 and starts on its first tick. With a delay of 60, the waits
    // after tries 1 to 5 are 60, 120, 180, 240 and 300 ticks; when the last runs out, the count
    // reaches 6 and the entry is given up.
    if (--download.wait > 0) continue;
    if (++download.tries > LOADER_MAX_TRY) {
      queue_.erase(queue_.begin() + static_cast<long>(i));
      continue;
    }
    download.wait = download.tries * LOADER_DELAY;
    start(download);
  }
}

// The callback carries the id and not a reference, since entries move when the vector grows or one
// is erased.
void PicLoader::start(Download& download) {
  // A try still under way is dropped for the new one.
  download.request = platform().network().get(
      download.address, [this, id = download.id](const Response& response) { downloaded(id, response); });
}

void PicLoader::downloaded(long id, const Response& response) {
  const auto entry = std::ranges::find(queue_, id, &Download::id);
  if (entry == queue_.end() || !response.ok()) return;
  auto picture = decodePicture(response.body);
  // What is no picture waits for the next try, as a failed request does.
  if (!picture) return;
  // Copied because a callback run by the fill may request another picture and so grow the queue,
  // which would leave the entry dangling.
  const std::string address = entry->address;
  // Only marked here and erased on a later tick, as the entry owns the request whose callback is
  // running.
  entry->loaded = true;
  const auto kept = std::make_shared<const Picture>(std::move(*picture));
  memory_[address] = kept;
  if (const auto path = filePath(address)) {
    platform().files().writeBehind(folderOf(external_), *path, picture_file::encode(*kept));
  }
  fill(address, kept);
}

void PicLoader::fill(const std::string& address, const std::shared_ptr<const Picture>& picture) {
  const auto found = waiting_.find(address);
  if (found == waiting_.end()) return;
  // Taken out of the map before any callback runs, since a callback may call replaceBmd and change
  // both the map and the wishes.
  const std::vector<Ref<Bitmap>> targets = std::move(found->second);
  waiting_.erase(found);
  for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
    Bitmap* bitmap = target->get();
    if (!bitmap) continue;
    const auto wish = std::ranges::find_if(wishes_, [&](const Wish& w) { return w.target.get() == bitmap; });
    if (wish == wishes_.end()) {
      show(*bitmap, picture, -1, -1);
      continue;
    }
    const Wish granted = std::move(*wish);
    wishes_.erase(wish);
    show(*bitmap, picture, granted.width, granted.height);
    if (granted.arrived) granted.arrived(*bitmap);
  }
}

void PicLoader::show(Bitmap& target, const std::shared_ptr<const Picture>& picture, double width, double height) {
  target.setPicture(picture);
  // Keeps the divisions below from dividing by zero. A width of 200 for a picture 400 wide gives a
  // scale of 0.5; -1 keeps the target's present scale.
  if (picture->width <= 0 || picture->height <= 0) return;
  const double scaleX = width == -1 ? target.scaleX() : width / picture->width;
  const double scaleY = height == -1 ? target.scaleY() : height / picture->height;
  target.setScale(scaleX, scaleY);
}

}  // namespace ladle
