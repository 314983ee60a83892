#pragma once

#include <string_view>

#include "display/clip.h"

namespace ladle {

class Library;

/// A clip for placing in a scene, where the banner should stand. Its button `orvane_btn`, placed and scaled in the
/// scene, only measures the banner; when the holder comes onto the display it shows the banner there, fitted to the
/// banner template of its shape, and when it leaves the display it takes the banner down.
class BannerHolder : public Clip {
 public:
  static constexpr std::string_view kSymbol = "promo/Orvane";

  explicit BannerHolder(const Seed& seed);

  /// The same layout and banner again.
  void show();
  /// Takes the banner down.
  static void hide();
  /// The holder placed under a clip of that name, or null.
  static BannerHolder* getInstance(const Node& clip);

 private:
  void layOut();

  bool registered_ = false;
  bool measured_ = false;
  bool shown_ = false;  ///< laid out since it last came onto the display
  double width_ = 0;
  double height_ = 0;
};

/// Makes every placed `promo/Orvane` a banner holder.
void bindBannerHolder(Library& library);

}  // namespace ladle
