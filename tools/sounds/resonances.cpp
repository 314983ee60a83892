#include "sounds/filter.h"
#include "sounds/sources.h"

namespace ladle::sounds {
namespace {

struct Material {
  std::vector<double> modes;  ///< Frequencies, as multiples of the lowest.
  double dullness;            ///< How much weaker the higher modes are, as an exponent.
  double damping;             ///< How much sooner they die, as an exponent.
  double contact;             ///< The noise of the blow itself.
};

const std::map<std::string, Material> kMaterials = {
    {"wood", {{1, 1.58, 2.31, 3.17, 4.4, 5.9, 7.7}, 0.7, 0.7, 1.5}},
    {"plastic", {{1, 1.42, 2.07, 2.9, 3.8, 5.2}, 0.4, 0.5, 2}},
    {"china", {{1, 1.72, 2.33, 3.05, 4.11, 5.3}, 0.5, 0.6, 1}},
    {"glass", {{1, 2.32, 4.25, 6.63}, 0.9, 0.7, 0.4}},
    {"steel", {{1, 1.007, 1.51, 2.14, 2.76, 2.79, 3.43, 4.28, 5.4, 6.7, 8.2}, 0.6, 0.45, 1}},
    {"bell", {{1, 1.003, 2.0, 2.76, 4.07, 5.4}, 1.4, 0.8, 0.15}},
    {"soft", {{1, 1.47, 2.09, 2.8}, 1.3, 0.6, 0.3}},
};

constexpr double kHighestMode = 12000;  // hertz
constexpr double kContactTime = 0.002;  // seconds

}  // namespace

Samples ring(Fields& layer, double seconds, Dice& dice) {
  const double lowest = layer.number("ring");
  const Material& material = lookUp(kMaterials, layer.text("of"), "material");
  Samples sound(toSamples(seconds));
  for (const double mode : material.modes) {
    if (lowest * mode > kHighestMode) break;
    // No two blows land on the same spot, so the overtones vary in strength and sign.
    const double sign = dice.fraction() < 0.5 ? -1 : 1;
    const double strength = sign * std::pow(mode, -material.dullness) * (1 + dice.within(0.3));
    const double life = seconds * std::pow(mode, -material.damping);
    for (std::size_t i = 0; i < sound.size(); ++i) {
      const double time = toSeconds(i);
      sound[i] += strength * std::sin(kTurn * lowest * mode * time) * fromDecibels(-60 * time / life);
    }
  }
  Filter colour(lowest * 4, 0.6);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i] += colour.bandPass(dice.within(2 * material.contact) * std::exp(-toSeconds(i) / kContactTime));
  }
  return sound;
}

}  // namespace ladle::sounds
