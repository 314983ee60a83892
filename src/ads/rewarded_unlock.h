#pragma once

#include <string>
#include <string_view>

namespace ladle {

/// Something that a rewarded advert opens for good: dish 8, a bonus game, or the later items of a decoration category.
struct RewardedUnlock {
  std::string_view store;
  std::string key;

  /// The dish-8 card of the dish menu.
  static RewardedUnlock dish8();
  /// A bonus game's button on the dish menu, 9 to 12.
  static RewardedUnlock bonusGame(int button);
  /// The later items of a decoration category (1 plate, 2 cup, 3 the third item) of a dish, 1 to 8.
  static RewardedUnlock decoration(int dish, int category);

  /// Whether a reward has opened it, in this run or an earlier one.
  bool kept() const;
  /// Writes it to the disk at once, so that it outlasts a run that is killed.
  void keep() const;
};

}  // namespace ladle
