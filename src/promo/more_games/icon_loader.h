#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/hooks.h"
#include "platform/network.h"
#include "promo/more_games/game_info.h"

namespace ladle {

/// Downloads the icons of the more-games list in the background, one game after another, and tries a failed one again
/// after ever longer waits, for as long as the game runs.
class IconLoader {
 public:
  static constexpr int ICON_LOADER_DELAY = 30;  ///< frames

  /// `arrived` gets a game's key and its decoded icon.
  using Arrived = std::function<void(const std::string& key, std::shared_ptr<const Picture> picture)>;

  IconLoader(std::map<std::string, GameInfo>& records, Arrived arrived);

  /// Queues a game whose icon is neither loaded nor queued: its first try comes a little after the last one queued.
  void toIconLoaderNeedArr(GameInfo& record);
  /// Takes a game out of the queue and forgets its download.
  void forget(const std::string& key);
  bool queued(const std::string& key) const;

 private:
  void tick();
  void download(GameInfo& record);

  std::map<std::string, GameInfo>& records_;
  Arrived arrived_;
  std::vector<std::string> queue_;
  std::map<std::string, Request> loads_;
  Hooks clock_;
};

}  // namespace ladle
