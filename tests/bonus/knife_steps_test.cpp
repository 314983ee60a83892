#include <cstdint>
#include <string>
#include <tuple>

#include "bonus_fixture.h"
#include "platform/stores.h"

namespace ladle {
namespace {

/// A step whose knife moves by chance: the game's store, its treat on the dish menu and the step.
struct KnifeStep {
  const char* game;
  int treat;
  int step;
};

constexpr KnifeStep kKnifeSteps[]{
    {"roswind", 11, 2},  // the slabs, chopped by a knife that sweeps and turns
    {"pavolen", 12, 3},  // the cherries, halved by a knife that drifts and spins
};

struct KnifeByChance : BonusGameTest, testing::WithParamInterface<std::tuple<KnifeStep, std::uint64_t>> {
  KnifeByChance() : BonusGameTest(seeded(std::get<1>(GetParam()))) {}
};

// Whichever way chance moves the knife, the hand on the buttons leads a child who copies it to the step's end.
TEST_P(KnifeByChance, IsCutToTheEndByCopyingTheHandAlone) {
  const KnifeStep& knife = std::get<0>(GetParam());
  resume(knife.game, knife.treat, knife.step);
  player.playUntil([] { return menu() != nullptr; });
}

INSTANTIATE_TEST_SUITE_P(Seeds, KnifeByChance,
                         testing::Combine(testing::ValuesIn(kKnifeSteps), testing::Range<std::uint64_t>(2, 8)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).game) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace ladle
