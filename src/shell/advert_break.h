#pragma once

#include <functional>
#include <string_view>

#include "ads/rewarded_unlock.h"
#include "display/hooks.h"

namespace ladle {

class GameMain;

/// What every caller does around an advert, written once: the sound goes off and the game counts as busy until the
/// advert has closed or failed, and the caller's follow-up runs once, whichever event comes. Where adverts are not
/// supported there is no advert: the follow-up runs at once and every rewarded item is open. A request made while
/// another is under way is dropped, since the first one's screen covers the game.
class AdvertBreak {
 public:
  explicit AdvertBreak(GameMain& game) : game_(game) {}

  /// An interstitial, after the loading overlay. `then` runs when it has closed or failed.
  void interstitial(std::function<void()> then = {});
  /// `earned` runs only when the reward was granted.
  void rewarded(std::function<void()> earned);

  /// Whether the item can be used: adverts are not supported, or a reward has opened it.
  bool isOpen(const RewardedUnlock& item) const;
  /// Opens an item: at once when it is open, else after a rewarded advert whose reward was granted, keeping it open
  /// for good. Without the reward it stays locked and `opened` does not run.
  void open(const RewardedUnlock& item, std::function<void()> opened);

  bool underWay() const { return underWay_; }

 private:
  void begin(std::string_view closingEvent, std::function<void()> then);
  void end();

  GameMain& game_;
  std::function<void()> then_;
  Hooks waiting_;
  bool underWay_ = false;
};

}  // namespace ladle
