/*
 * Runs the shared heating level with its own symbol, then sets the custard's frame from progress:
 * 50 percent shows frame 50.
 */
#include "icecream/levels/heat_egg.h"

namespace ladle::icecream {

MiniGameHeatEgg::MiniGameHeatEgg(Node& container) : HeatInZone(container, "icecream/level7/McMiniGameHeatEggs") {}

void MiniGameHeatEgg::upd() {
  HeatInZone::upd();
  constexpr double kFramesPerPercent = 0.99;
  mc().child("custard").gotoAndStop(1 + static_cast<int>(kFramesPerPercent * pro()));
}

}  // namespace ladle::icecream
