/*
 * Converts a game of the list between JSON and its record, compares icon stamps and takes stored
 * keys apart. Reading is all or nothing for the required fields, while the loaded flag may be
 * missing. The download counters are written out but not read back, so a record made from a file
 * starts them at 0.
 */
#include "promo/more_games/game_info.h"

#include <charconv>
#include <limits>

namespace ladle {
namespace {

// Beyond these a field counts as faulty: a title fills one row, an address is an address.
constexpr std::size_t kMaxTitle = 200;
constexpr std::size_t kMaxAddress = 2048;
constexpr std::size_t kMaxStamp = 32;

// A number written with a decimal point, even 3.0, is no integer here and gives nothing.
std::optional<int> integerOf(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  const auto value = found->get<std::int64_t>();
  // Checked at 64 bits before narrowing, so 3000000000 is refused instead of turning into another
  // id.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// The limit counts bytes, not letters, so a title in a non-Latin script reaches it with fewer
// characters.
std::optional<std::string> textOf(const nlohmann::json& object, const char* key, std::size_t longest) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  auto text = found->get<std::string>();
  if (text.size() > longest) return std::nullopt;
  return text;
}

}  // namespace

std::string GameInfo::key() const { return std::to_string(campaign_id) + "_" + std::to_string(id_game); }

std::optional<GameInfo> obj2GameInfo(const nlohmann::json& object) {
  if (!object.is_object()) return std::nullopt;
  const auto campaign = integerOf(object, "campaign_id");
  const auto game = integerOf(object, "id_game");
  const auto featured = integerOf(object, "featured");
  const auto priority = integerOf(object, "priority");
  auto title = textOf(object, "title", kMaxTitle);
  auto icon = textOf(object, "icon_url", kMaxAddress);
  auto stamp = textOf(object, "icon_last_update", kMaxStamp);
  auto market = textOf(object, "market_url", kMaxAddress);
  // An empty text still passes, as only its type and length were checked.
  if (!campaign || !game || !featured || !priority || !title || !icon || !stamp || !market) return std::nullopt;
  // The key names folders on disk, so both ids must read back as they were written.
  if (*campaign < 0 || *game < 0) return std::nullopt;

  GameInfo info;
  const auto loaded = object.find("icon_loaded");
  // Only a boolean true counts; a missing flag or one of another type reads as false and does not
  // reject the game.
  info.icon_loaded = loaded != object.end() && loaded->is_boolean() && loaded->get<bool>();
  info.campaign_id = *campaign;
  info.id_game = *game;
  info.title = std::move(*title);
  info.icon_url = std::move(*icon);
  info.icon_last_update = std::move(*stamp);
  info.market_url = std::move(*market);
  info.featured = *featured;
  info.priority = *priority;
  return info;
}

nlohmann::json gameInfo2Obj(const GameInfo& info) {
  return {{"icon_bmp", nullptr},
          {"icon_loaded", info.icon_loaded},
          {"icon_load_try", info.icon_load_try},
          {"icon_load_timer", info.icon_load_timer},
          {"campaign_id", info.campaign_id},
          {"id_game", info.id_game},
          {"title", info.title},
          {"icon_url", info.icon_url},
          {"icon_last_update", info.icon_last_update},
          {"market_url", info.market_url},
          {"featured", info.featured},
          {"priority", info.priority}};
}

// Old "129" and new "130" differ first at the second digit, 3 over 2, so the new one is newer and
// the 9 is never looked at. Equal stamps, and old "12" against new "120", give false.
bool isNewVersion(std::string_view oldStamp, std::string_view newStamp) {
  const auto digit = [](std::string_view stamp, std::size_t at) {
    if (at >= stamp.size() || stamp[at] < '0' || stamp[at] > '9') return 0;
    return stamp[at] - '0';
  };
  for (std::size_t at = 0; at < newStamp.size(); ++at) {
    const int before = digit(oldStamp, at);
    const int after = digit(newStamp, at);
    if (before != after) return after > before;
  }
  return false;
}

std::optional<std::pair<int, int>> splitGameKey(std::string_view key) {
  const auto parse = [](std::string_view digits) -> std::optional<int> {
    int value = 0;
    if (digits.empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The sign is checked because from_chars would accept "-5", while obj2GameInfo admits no
    // negative id.
    if (error != std::errc() || end != digits.data() + digits.size() || digits[0] == '-') return std::nullopt;
    return value;
  };
  // Split at the first "_": "12_34" gives 12 and 34, while in "12_34_5" the rest, "34_5", does not
  // read whole and the key is refused.
  const auto split = key.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  const auto campaign = parse(key.substr(0, split));
  const auto game = parse(key.substr(split + 1));
  if (!campaign || !game) return std::nullopt;
  return std::pair{*campaign, *game};
}

}  // namespace ladle
