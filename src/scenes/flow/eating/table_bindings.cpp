/*
 * Ties library symbols to the classes that run them: a decoration screen and a meal for each dish,
 * the drinking animations and the closing praise. The dish number picks an entry by its place in
 * both lists, so they must keep the same order.
 */
#include "scenes/flow/eating/table_bindings.h"

#include <array>
#include <string>

#include "display/library/library.h"
#include "scenes/flow/decoration/decoration_screen.h"
#include "scenes/flow/eating/cup_notifier.h"
#include "scenes/flow/eating/eating_scene.h"
#include "shell/praise_label.h"

namespace ladle {
namespace {

/// Dish 1 to 8.
constexpr std::array kScreens{"dec1_912",       "dec1copy_1081",  "dec1copy2_1162", "dec1copy3_1225",
                              "dec1copy5_1290", "dec1copy6_1355", "dec1copy8_1417", "dec1copy9_1479"};
// EatingScene picks its settings by the same number, so the order must also match kCopies: the
// fourth, the cheesecake, gets the entry with `cake` set.
constexpr std::array kMeals{"元件152副本_1641",        "元件152副本2_1738",        "shells_eating_1759",
                            "cheesecake_eating_1764",  "burger_eating_scene_1771", "tesmira_eating_scene_1776",
                            "pizza_eating_scene_1778", "eating_icecream_1784"};

struct Notifier {
  const char* symbol;
  int endFrame;
};

/// The meal's closing praise, written by the document clip's engine.
constexpr Praise kMealPraise{
    .engine = &LocalizationGAMETITLE::root, .key = LocalizationGAMETITLE::IDS_TR_VERY_GOOD, .lines = 3};

// On `endFrame` the animation stops and sends `endOK` to the nearest named clip above, which the
// meal's drink() waits for.
constexpr std::array<Notifier, 4> kNotifiers{{
    {"tutyugjhkhjcopy2_1720", 1},
    {"元件165_1676", 14},
    {"fyuyihucopy_1716", 15},
    {"元件250_1682", 16},
}};

}  // namespace

void bindTable(Library& library) {
  // Dishes count from 1, the arrays from 0.
  for (int dish = 1; dish <= static_cast<int>(kScreens.size()); ++dish) {
    library.bind<DecorationScreen>(std::string("scenes/flow/decoration/") + kScreens.at(dish - 1), dish);
    library.bind<EatingScene>(std::string("scenes/flow/eating/") + kMeals.at(dish - 1), dish);
  }
  for (const Notifier& notifier : kNotifiers)
    library.bind<CupNotifier>(std::string("scenes/flow/eating/") + notifier.symbol, notifier.endFrame);
  library.bind<PraiseLabel>("scenes/flow/eating/元件185_1735", kMealPraise);
}

}  // namespace ladle
