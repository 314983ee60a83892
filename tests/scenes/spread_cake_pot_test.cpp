#include <string>

#include "support/playing_game.h"

namespace ladle {
namespace {

constexpr int kSpreadCake = 6;
constexpr int kPotStep = 5;      ///< the host's frame of the spread cake's pot
constexpr int kPlateWaits = 98;  ///< where the plate of rounds waits to be taken up

class PotPlate : public PlayingGame {
 protected:
  static bool sees(const char* child) { return Player::sees(std::string("main.stepMC.mc.") + child); }
};

TEST_F(PotPlate, ItsShadowStaysOnTheCounterUntilTheFingerTakesItUp) {
  chooseDish(kSpreadCake);
  player.playUntil([] { return hostFrame() == kPotStep && sceneFrame() == kPlateWaits && Player::hint(); });
  EXPECT_TRUE(sees("plate_shadow")) << "the waiting plate stands on it";
  player.tap("main.stepMC.mc.hit3");
  EXPECT_EQ(sceneFrame(), kPlateWaits) << "carried to the pot";
  EXPECT_FALSE(sees("plate_shadow")) << "the plate is in the air";
}

}  // namespace
}  // namespace ladle
