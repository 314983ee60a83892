#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "display/node.h"
#include "platform/clock.h"

namespace ladle {

class InterstitialView;
class PicLoader;

/// The full-screen advert for one of the maker's other games. It keeps the last set the server sent (on disk too, so
/// that the first advert of a run needs no server), and lays out the set's first game in the set's template.
class InterstitialAds {
 public:
  /// Design size of the layout, whatever the screen's shape.
  static constexpr int DEFAULT_MC_WIDTH = 1280;
  static constexpr int DEFAULT_MC_HEIGHT = 960;

  /// Receives the game whose picture was pressed; null when the set has no game to show.
  using ClickOperation = std::function<void(const nlohmann::json& game)>;

  /// Reads the stored set and lays it out.
  InterstitialAds(std::string key, ClickOperation click);
  ~InterstitialAds();
  InterstitialAds(const InterstitialAds&) = delete;
  InterstitialAds& operator=(const InterstitialAds&) = delete;

  /// Takes a set from an answer. One without games is refused, and the current set stays. With `redraw` false, the
  /// new set is laid out when the advert on screen leaves it.
  void newGamesListFromServer(const nlohmann::json& set, bool redraw = true);
  /// Puts the advert over the whole display of the container after `delay`. Nothing without a set; nothing more while
  /// the advert is already pending or up.
  void show(Node& container, Millis delay = 100);
  /// Takes the advert down at once, without its closing slide; whether it was up.
  bool hide();

  /// The current set: `games` and `frame_template`, or null.
  const nlohmann::json& DATA() const { return data_; }
  bool hasSet() const { return !data_.is_null(); }
  PicLoader& PIC() { return *pictures_; }
  /// The screen's shape in percent of the design's 4:3.
  int screenRatio() const { return screenRatio_; }
  /// The file that keeps the set from run to run, in the folder of `external`.
  static std::string setFile();
  /// Whether the caches lie in the folder shared with the maker's other games.
  bool external() const { return external_; }

 private:
  friend class InterstitialView;
  void redraw();
  void store() const;

  std::string key_;
  bool external_ = false;
  std::unique_ptr<PicLoader> pictures_;
  nlohmann::json data_;
  int screenRatio_ = 100;
  std::unique_ptr<InterstitialView> view_;
};

}  // namespace ladle
