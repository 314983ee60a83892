#include <array>

#include "bonus/kit/sound_manager.h"
#include "bonus/millory/piping_step.h"
#include "framework/bus.h"
#include "platform/stores.h"
#include "bonus_fixture.h"

namespace ladle {
namespace {

constexpr std::array kTicks{10, 10, 5, 10, 16, 20, 15, 7};
constexpr int kFinale = 9;

struct Millory : BonusGameTest {
  void SetUp() override {
    toDishMenu();
    open();
  }

  /// Presses the bag that the marked place asks for, as the marks show it.
  void pipeTheMarkedPlace() {
    Clip& cells = main().child("stepMC.cont");
    for (const auto& child : cells.children()) {
      auto* cell = dynamic_cast<Clip*>(child.get());
      if (!cell || cell->currentFrame() != 2) continue;
      press(main().child(dynamic_cast<McX*>(cell) ? "stepMC.p1" : "stepMC.p2"));
      player.wait(2);
      return;
    }
    player.wait(1);
  }
};

TEST_F(Millory, IsPlayedFromItsFirstStepToTheFinaleAndBackToTheDishes) {
  ASSERT_NE(entry(), nullptr);
  EXPECT_EQ(step(), 1);
  for (int shown = 1; shown < kFinale; ++shown) {
    SCOPED_TRACE("step " + std::to_string(shown));
    ASSERT_EQ(step(), shown);
    if (shown == 7) {
      for (int i = 0; i < 400 && !menu(); ++i) pipeTheMarkedPlace();
    } else {
      player.playUntil([] { return menu() != nullptr; });
    }
    EXPECT_EQ(bar().currentStep(), kTicks[shown - 1]) << "the bar fills with the last action";
    player.playUntil([shown] { return step() == shown + 1; });
  }
  EXPECT_EQ(step(), kFinale);
  player.wait(10);
  const int clicks = plays("Sfx_clix");
  press(main().child("btnReplay"));
  EXPECT_EQ(plays("Sfx_clix"), clicks + 1);
  EXPECT_EQ(entry(), nullptr);
  EXPECT_EQ(host().currentFrame(), 2);
  EXPECT_TRUE(gameMain().child("hide_mv").visible());
  runner.tick(kFramesPerSecond);
  EXPECT_FALSE(gameMain().child("hide_mv").visible());
}

}  // namespace
}  // namespace ladle
