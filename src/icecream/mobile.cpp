/*
 * Copies each accelerometer reading and pinch factor into the current game's fields; while there
 * is no game, they are dropped, not kept for the next one.
 */
#include "icecream/mobile.h"

#include "display/runtime.h"
#include "icecream/app.h"
#include "icecream/game.h"

namespace ladle::icecream {

Mobile::Mobile() {
  hooks().on(runtime(), events::kReading, [](Event& event) {
    Game* game = Main::INS().game();
    if (!game) return;
    game->accelX = event.reading.x;
    game->accelY = event.reading.y;
    game->accelZ = event.reading.z;
  });
  hooks().on(runtime(), events::kPinch, [](Event& event) {
    if (Game* game = Main::INS().game()) game->zx = event.factor;
  });
}

}  // namespace ladle::icecream
