#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/picture.h"

namespace ladle {

/// One game of the more-games list, as the server sends it and as it is kept on disk.
struct GameInfo {
  std::shared_ptr<const Picture> icon_bmp;
  bool icon_loaded = false;  ///< downloaded, or expected in its icon file
  int icon_load_try = 0;
  int icon_load_timer = 0;  ///< frames until the next download
  int campaign_id = 0;
  int id_game = 0;
  std::string title;
  std::string icon_url;
  std::string icon_last_update;  ///< a date stamp of digits, compared digit by digit
  std::string market_url;
  int featured = 0;  ///< not 0: the row wears the badge for new games
  int priority = 0;  ///< carried and stored; the list keeps the server's order

  /// The campaign and the game joined by "_", which names the game in the list and on disk.
  std::string key() const;
};

/// A record from a game object of the server or of an information file, or nothing when a field is missing or of the
/// wrong type: such a game is left out, and the rest of the list goes on.
std::optional<GameInfo> obj2GameInfo(const nlohmann::json& object);
/// The record as its information file holds it, without the picture.
nlohmann::json gameInfo2Obj(const GameInfo& info);

/// Whether a new icon stamp is newer than an old one: digit by digit over the new one's length, the first difference
/// deciding. A character that is no digit, and a place past the old stamp's end, count as 0.
bool isNewVersion(std::string_view oldStamp, std::string_view newStamp);

/// The campaign and the game of a stored key: two integers joined by "_", and nothing else.
std::optional<std::pair<int, int>> splitGameKey(std::string_view key);

}  // namespace ladle
