/*
 * Checks what is laid over the game: a control that turns presses into virtual sensor readings,
 * and a notice of how a save ended. The control follows the handlers registered on a Hooks object,
 * so its tests register them and tick once before they press.
 */
#include "app/save_notice.h"
#include "app/sensor_control.h"
#include "support/on_display.h"

namespace ladle {
namespace {

TEST(SensorControl, TiltsThroughThePouringBandOnlyWhileATiltIsAwaited) {
  OnDisplay game;
  VirtualSensor sensor;
  const auto& control = game.program.overlay().make<SensorControl>(sensor, [](Movement) { return false; });
  EXPECT_FALSE(control.child("left").visible());
  Hooks step;
  step.onReading(Movement::Tilt, [](Reading) {});
  game.runner.tick();
  // Runs 12 frames and counts those with x strictly between 0.3 and 0.7. Only the positive side
  // counts, so for the tilt to -0.85 the call just lets the frames pass.
  const auto pouringReadings = [&] {
    int count = 0;
    for (int frame = 0; frame < 12; ++frame) {
      game.runner.tick();
      const double x = sensor.step().x;
      count += x > 0.3 && x < 0.7;
    }
    return count;
  };

  game.runner.press(70, 700);
  EXPECT_GE(pouringReadings(), 3);
  EXPECT_NEAR(sensor.step().x, 0.85, 0.01);
  // The release is far from the press, yet the tilt must still end, and x must pass back through
  // the band instead of jumping to rest.
  game.runner.release(600, 300);
  EXPECT_GE(pouringReadings(), 2);
  EXPECT_EQ(sensor.step().y, 1);

  game.runner.press(190, 700);
  pouringReadings();
  EXPECT_NEAR(sensor.step().x, -0.85, 0.01);
  // The finger is still down: clearing the handlers alone must level x and hide the button.
  step.clear();
  pouringReadings();
  EXPECT_EQ(sensor.step().x, 0);
  EXPECT_FALSE(control.child("right").visible());
}

TEST(SensorControl, AMereTapShakesOrPinches) {
  OnDisplay game;
  VirtualSensor sensor;
  game.program.overlay().make<SensorControl>(sensor, [](Movement) { return false; });
  Hooks step;
  step.onReading(Movement::Shake, [](Reading) {});
  step.onPinch([](double) {});
  game.runner.tick();
  game.tap({70, 700});
  game.tap({190, 700});
  const Reading reading = sensor.step();
  EXPECT_TRUE(reading.y < 0.2 && reading.x > 0.7 && reading.z > 0.7);
  EXPECT_LT(sensor.takePinch().value(), 1);
}

TEST(SaveNotice, ShowsTheOutcomeForAWhileAndIsInNoSnapshot) {
  for (const auto& [folder, symbol] : {std::pair{"", "saved"}, {"/dev/null/data", "not_saved"}}) {
    OnDisplay game({.dataFolder = folder});
    showSaveNotices(game.program);
    const Picture before = game.program.snapshot();
    game.machine.saveDialog().save("meal.jpg", "bytes");
    // The notice must still stand at tick 30 and be gone by tick 90.
    game.runner.tick(30);
    EXPECT_EQ(dynamic_cast<Clip&>(*game.program.overlay().children().at(0)).symbol(), symbol);
    EXPECT_TRUE(game.program.snapshot().pixels == before.pixels);
    game.runner.tick(60);
    EXPECT_TRUE(game.program.overlay().children().empty());
  }
}

}  // namespace
}  // namespace ladle
