/*
 * Finds symbols by indexing a folder on first use, then loads the text of timelines on demand. The
 * index of a folder is kept for good, while parsed files pass through a small cache and may be
 * read again. `resolve` turns a short name into a full one, which the other lookups expect.
 */
#include "display/library/catalogue.h"

#include "display/library/top_level_keys.h"

namespace ladle {
namespace {

constexpr std::size_t kFilesKept = 32;
constexpr std::string_view kMotionsFile = "motions.yaml";
/// Holds recipes and scores, not timelines.
constexpr std::string_view kSoundFolder = "sounds";

// `bowl#rim` becomes `bowl`; without a `#` the whole name comes back.
std::string withoutPart(const std::string& symbol) { return symbol.substr(0, symbol.find('#')); }

}  // namespace

Catalogue::Catalogue(std::filesystem::path assets) : assets_(std::move(assets)), files_(kFilesKept) {}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the folder is empty: the
// asset folder itself.
std::string Catalogue::folderOf(const std::string& symbol) { return symbol.substr(0, symbol.rfind('/') + 1); }

const Catalogue::Folder& Catalogue::open(const std::string& folder) {
  if (const auto known = folders_.find(folder); known != folders_.end()) return known->second;
  Folder found;
  std::error_code absent;
  // With the error code, a folder that is not there gives no entries instead of throwing, and is
  // remembered as empty.
  for (const auto& entry : std::filesystem::directory_iterator(assets_ / folder, absent)) {
    const auto& path = entry.path();
    const std::string name = folder + path.filename().string();
    if (entry.is_directory() && name != kSoundFolder) found.folders.push_back(name + "/");
    if (path.extension() == ".svg") found.drawings.insert(folder + path.stem().string());
    if (path.extension() != ".yaml" || name == kMotionsFile) continue;
    auto keys = topLevelKeys(path, "assets/" + name);
    if (!keys) keys = file(name)->map().keys;
    for (const Markup& key : *keys) {
      // `emplace` leaves an earlier entry in place, so `other` names the file that defined the
      // symbol first.
      const auto [other, isNew] = found.timelines.emplace(folder + key.text, name);
      if (!isNew) key.where.fail("'" + key.text + "' is also defined in " + other->second);
      if (std::filesystem::exists(drawingFile(other->first))) key.where.fail("'" + key.text + "' is also a drawing");
    }
  }
  // Directory order is unspecified; sorting makes `symbolsIn` visit the folders in a steady order.
  std::ranges::sort(found.folders);
  return folders_[folder] = std::move(found);
}

std::shared_ptr<const Markup> Catalogue::file(const std::string& name) {
  if (const auto* known = files_.find(name)) return *known;
  return files_.put(name, std::make_shared<const Markup>(Markup::read(assets_ / name, "assets/" + name)));
}

// `folder` must be empty or end in a slash. From `props/old/`, the name `bowl` is tried as
// `props/old/bowl`, `props/bowl` and `bowl`.
std::string Catalogue::resolve(const std::string& name, std::string folder, const Where& where) {
  while (true) {
    const std::string symbol = folder + name;
    if (isTimeline(symbol) || open(folderOf(symbol)).drawings.contains(withoutPart(symbol))) return symbol;
    if (folder.empty()) where.fail("unknown symbol '" + name + "'");
    folder.pop_back();
    folder = folderOf(folder);
  }
}

bool Catalogue::isTimeline(const std::string& symbol) { return open(folderOf(symbol)).timelines.contains(symbol); }

// The symbol must be a timeline, as `at` throws for others.
std::shared_ptr<const Markup> Catalogue::timelineText(const std::string& symbol) {
  const std::string folder = folderOf(symbol);
  const std::string& name = open(folder).timelines.at(symbol);
  const auto text = file(name);
  // A file changed since the folder was first looked at may have lost the symbol.
  const Markup* found = text->isMap() ? text->find(symbol.substr(folder.size())) : nullptr;
  if (!found) throw AssetError("assets/" + name + " no longer holds " + symbol);
  // Points at the entry but shares ownership of the whole file, so it outlives the file's place in
  // the cache.
  return {text, found};
}

std::filesystem::path Catalogue::drawingFile(const std::string& symbol) const {
  return assets_ / (withoutPart(symbol) + ".svg");
}

const Markup& Catalogue::motions() {
  if (!motions_) motions_ = *file(std::string(kMotionsFile));
  return *motions_;
}

std::vector<std::string> Catalogue::symbolsIn(const std::string& folder) {
  const Folder& found = open(folder);
  std::vector<std::string> symbols(found.drawings.begin(), found.drawings.end());
  for (const auto& [symbol, file] : found.timelines) {
    if (!timelineText(symbol)->find("template")) symbols.push_back(symbol);
  }
  // The recursion adds to `folders_` while `found` is in use; a `std::map` keeps references valid
  // through that.
  for (const std::string& below : found.folders) std::ranges::move(symbolsIn(below), std::back_inserter(symbols));
  return symbols;
}

}  // namespace ladle
