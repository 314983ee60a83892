#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "promo/more_games/game_info.h"

namespace ladle {

class Node;
class MoreGamesView;
class MoreGamesDisk;
class IconLoader;

/// The full-screen list of the maker's other games. It keeps the server's list on disk, per game key, so that it can
/// be shown before the server has answered, and downloads the icons in the background.
class MoreGamesApp {
 public:
  /// Told of a tapped game: it opens the store page and reports the tap.
  using Click = std::function<void(const GameInfo&)>;

  /// Reads the stored list at once, and starts the icon clock.
  MoreGamesApp(std::string key, Click click);
  ~MoreGamesApp();
  MoreGamesApp(const MoreGamesApp&) = delete;
  MoreGamesApp& operator=(const MoreGamesApp&) = delete;

  /// Takes a list from the server (`total` and `games`), stores it and redraws the rows. A faulty game is left out.
  void newGamesListFromServer(const nlohmann::json& list);
  /// The record shown at a place of the list, or null.
  const GameInfo* getGameInfo(int index) const;
  /// How many games the list shows.
  int size() const { return static_cast<int>(viewList_.size()); }

  /// Puts the list over everything on the container's display.
  void show(Node& container);
  /// Sends "moreAppsDismissed" when the list was open, and closes it. Answers whether it was open.
  bool hide();
  bool isOpen() const;

 private:
  void loadListFromDisk();
  void loadIconFromDisk(GameInfo& record);
  void iconLoadedFromServer(const std::string& key, std::shared_ptr<const Picture> picture);
  void redraw();

  std::string key_;
  Click click_;
  std::unique_ptr<MoreGamesDisk> disk_;
  std::map<std::string, GameInfo> records_;
  std::vector<std::string> viewList_;
  std::unique_ptr<IconLoader> icons_;
  std::unique_ptr<MoreGamesView> view_;
};

}  // namespace ladle
