#include "promo/more_games/more_games_disk.h"

#include "privacy/advert_consent.h"

namespace ladle {
namespace {

constexpr std::string_view kProbe = "support.tss";

}  // namespace

bool moreGamesMayStore() {
  const AdvertConsent* rights = AdvertConsent::find();
  return rights && rights->storageSupported();
}

MoreGamesDisk::MoreGamesDisk(Files& files, std::string_view folder, std::string gameKey)
    : files_(files), folder_(std::string(folder) + "/moreApps"), gameKey_(std::move(gameKey)) {
  if (!moreGamesMayStore()) return;
  external_ = files_.write(Folder::Documents, folder_ + "/" + std::string(kProbe), "");
}

std::vector<std::string> MoreGamesDisk::readList() const {
  std::vector<std::string> keys;
  if (!moreGamesMayStore()) return keys;
  const auto text = files_.readString(where(), folder_ + "/list_" + gameKey_ + ".jsn");
  if (!text) return keys;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    keys.emplace_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return keys;
}

void MoreGamesDisk::writeList(const std::vector<std::string>& keys) {
  if (!moreGamesMayStore()) return;
  std::string text;
  for (const auto& key : keys) text += (text.empty() ? "" : ",") + key;
  files_.writeStringBehind(where(), folder_ + "/list_" + gameKey_ + ".jsn", text);
}

std::optional<GameInfo> MoreGamesDisk::readInfo(std::string_view key) const {
  const auto folder = gameFolder(key);
  if (!folder || !moreGamesMayStore()) return std::nullopt;
  const auto text = files_.readString(where(), *folder + "/info.jsn");
  if (!text || text->empty()) return std::nullopt;
  const auto object = nlohmann::json::parse(*text, nullptr, false);
  auto info = obj2GameInfo(object);
  // A file that names another game than its folder is somebody else's, or damaged.
  if (!info || info->key() != key) return std::nullopt;
  return info;
}

void MoreGamesDisk::writeInfo(const GameInfo& info) {
  const auto folder = gameFolder(info.key());
  if (!folder || !moreGamesMayStore()) return;
  files_.writeStringBehind(where(), *folder + "/info.jsn", gameInfo2Obj(info).dump());
}

std::optional<std::string> MoreGamesDisk::readIcon(std::string_view key) const {
  const auto folder = gameFolder(key);
  if (!folder || !moreGamesMayStore()) return std::nullopt;
  auto bytes = files_.read(where(), *folder + "/ico.ibm");
  if (!bytes || bytes->empty()) return std::nullopt;
  return bytes;
}

void MoreGamesDisk::writeIcon(std::string_view key, std::string_view png) {
  const auto folder = gameFolder(key);
  if (!folder || !moreGamesMayStore() || png.empty()) return;
  files_.writeBehind(where(), *folder + "/ico.ibm", std::string(png));
}

std::optional<std::string> MoreGamesDisk::gameFolder(std::string_view key) const {
  const auto ids = splitGameKey(key);
  if (!ids) return std::nullopt;
  return folder_ + "/" + std::to_string(ids->first) + "/" + std::to_string(ids->second);
}

}  // namespace ladle
