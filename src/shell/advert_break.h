#pragma once

#include <functional>
#include <string_view>

#include "display/hooks.h"

namespace ladle {

class GameMain;

/// Wraps every advert of the game: the sound goes off and the game counts as busy until it has closed or failed.
/// Where adverts are not supported, the caller goes on at once. A caller that may go meanwhile guards its callback.
class AdvertBreak {
 public:
  explicit AdvertBreak(GameMain& game) : game_(game) {}

  void interstitial(std::function<void()> then = {});
  /// `unlock` runs only if the reward was earned.
  void rewarded(std::function<void()> unlock);

 private:
  void begin(std::string_view closingEvent, std::function<void()> then);
  void end();

  GameMain& game_;
  std::function<void()> then_;
  Hooks waiting_;
};

}  // namespace ladle
