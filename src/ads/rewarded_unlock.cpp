/*
 * Names an unlock by a store and a key, and reads or writes it there. The factories only build the
 * pair; the store itself is opened by kept and keep, at each call.
 */
#include "ads/rewarded_unlock.h"

#include "display/runtime.h"
#include "platform/stores.h"

namespace ladle {
namespace {

constexpr std::string_view kRecipes = "recipes";
constexpr std::string_view kUnlocks = "log2";
constexpr const char* kDish8 = "unlocked8";

}  // namespace

RewardedUnlock RewardedUnlock::dish8() { return {kRecipes, kDish8}; }

RewardedUnlock RewardedUnlock::bonusGame(int button) { return {kUnlocks, "selectVar" + std::to_string(button)}; }

RewardedUnlock RewardedUnlock::decoration(int dish, int category) {
  // Dish 3 with category 2 gives the key "game3_design2". Changing this form would lose the
  // unlocks already saved.
  return {kUnlocks, "game" + std::to_string(dish) + "_design" + std::to_string(category)};
}

bool RewardedUnlock::kept() const {
  const Store& kept = platform().stores().open(store);
  // The dish-8 card is kept as the number 1, the others as yes or no.
  return store == kRecipes ? kept.number(key) == 1 : kept.flag(key);
}

void RewardedUnlock::keep() const {
  Store& kept = platform().stores().open(store);
  // Must choose number or flag just as kept does, or the unlock would not read back.
  if (store == kRecipes) {
    kept.setNumber(key, 1);
  } else {
    kept.setFlag(key, true);
  }
  kept.flush();
}

}  // namespace ladle
