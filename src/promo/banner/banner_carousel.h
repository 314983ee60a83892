#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "display/clip.h"
#include "display/hooks.h"
#include "promo/banner/banner_params.h"
#include "promo/banner/parked.h"

namespace ladle {

class BannerThumbnail;

/// The one-game banner: the shown game's icon and title, arrows to either side, and the next game every five
/// seconds. Its clip is made once and moved from holder to holder.
class BannerCarousel {
 public:
  static constexpr std::string_view kSymbol = "promo/McOrvaneBanner";
  static constexpr double kTemplateWidth = 290;
  static constexpr double kTemplateHeight = 240;
  static constexpr double kIconSize = 140;
  static constexpr double kStepSeconds = 5;
  static constexpr double kPauseSeconds = 5;

  /// What the carousel shows: the set's games, and their thumbnails by ids.
  struct Shown {
    const nlohmann::json* games = nullptr;
    std::vector<Parked<BannerThumbnail>>* thumbnails = nullptr;
  };

  BannerCarousel();

  /// Sized and placed for the banner's box and area, into the holder, showing the first game.
  void build(const BannerParams& params, int align, Node& holder, Shown shown);
  /// Takes the clip off the display and stops its decorations.
  void takeDown();
  /// Shows the game `step` places on (-1, 0 or +1), with or without the icon's entrance.
  void showNextBannerIcon(int step, bool transition = true);
  bool shownSomewhere() const;
  Clip& clip() const { return *clip_.get(); }
  int index() const { return index_; }

 private:
  void tick();
  void arrowPressed(int step);
  int gameCount() const;

  Parked<Clip> clip_;
  Shown shown_;
  std::set<std::string> reported_;
  int index_ = 0;
  double time_ = 0;
  double pause_ = 0;
};

}  // namespace ladle
