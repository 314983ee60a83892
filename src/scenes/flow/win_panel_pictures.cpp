#include "scenes/flow/win_panel_pictures.h"

#include <algorithm>
#include <array>
#include <span>

#include "steps/main_steps.h"

namespace ladle {
namespace {

using namespace steps;

/// What a step makes: the food as the child leaves it at the step's end.
struct StepPicture {
  int step;
  std::string_view label;
};

// The steps that end on the win panel, dish by dish. The last step of a dish, which finishes it, shows the dish as it
// is served unless it leaves the food somewhere of its own (in the oven dish, on the cake stand).
constexpr std::array kNoodles{StepPicture{kCooking3, "pasta_boiled"}, StepPicture{kCooking4, "sauce_in_bowl"}};
constexpr std::array kLayered{StepPicture{kCooking3, "vegetables_cut"},
                              StepPicture{kCooking4, "vegetable_sauce_in_bowl"}, StepPicture{kCooking5, "layers_built"},
                              StepPicture{kCooking6, "layers_baked"}};
constexpr std::array kShells{StepPicture{kCooking3, "filling_cut"}, StepPicture{kCooking4, "filling_mixed"},
                             StepPicture{kCooking5, "shells_stuffed"}, StepPicture{kCooking6, "shells_baked"}};
constexpr std::array kCheesecake{StepPicture{kCooking3, "cake_in_tin"}, StepPicture{kCooking4, "cake_frozen"}};
constexpr std::array kBurger{StepPicture{kCooking3, "onion_fried"}, StepPicture{kCooking4, "mince_seasoned"},
                             StepPicture{kCooking5, "patty_stuffed"}};
constexpr std::array kSpreadCake{StepPicture{kCooking3, "cake_rounds"}, StepPicture{kCooking4, "nuts_caught"},
                                 StepPicture{kCooking5, "nuts_peeled"}, StepPicture{kCooking6, "cake_baked"}};
constexpr std::array kPizza{StepPicture{kCooking3, "toppings_cut"}, StepPicture{kCooking4, "pizza_topped"},
                            StepPicture{kCooking5, "pizza_baked"}};

/// Dishes 1 to 8; the ice cream passes no win panel.
constexpr std::array<std::span<const StepPicture>, 8> kDishes{kNoodles, kLayered,    kShells, kCheesecake,
                                                              kBurger,  kSpreadCake, kPizza,  {}};

}  // namespace

std::string_view stepPicture(int dish, int step) {
  if (dish < 1 || dish > static_cast<int>(kDishes.size())) return {};
  const auto pictures = kDishes.at(dish - 1);
  const auto found = std::ranges::find(pictures, step, &StepPicture::step);
  return found == pictures.end() ? std::string_view{} : found->label;
}

}  // namespace ladle
