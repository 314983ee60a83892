#pragma once

#include "display/geometry.h"
#include "display/hooks.h"
#include "scenes/flow/scene.h"

namespace ladle {

class CountdownGauge;

/// Chocolate-spread cake, step 4: a squirrel throws hazelnuts, and the child moves the bowl to catch five of them
/// before the time runs out. Out of time, Reset tries again and Skip gives up.
class NutGame : public Scene {
 public:
  explicit NutGame(const Seed& seed);

 private:
  void setUp();
  void startPlaying();
  void stopPlaying();
  void letGoOfTheBowl();
  void followPointer();
  void throwNut();
  void fly();
  void caught();
  /// Drops the nut that the bowl shows for the latest catch into its place from where the flying nut was caught.
  void dropIntoBowl(Point caughtAt);
  void timeOut();
  void endFlight();
  void showCatches();
  /// Where a nut in flight will come down to the bowl, for the hand that leads the bowl there.
  double landing() const;

  CountdownGauge& gauge() const;

  Hooks playing_{watch()};
  Hooks flight_{watch()};
  Hooks dropping_{watch()};  ///< a caught nut on its way into the bowl, to its end even after the win
  Rect range_;               ///< where the bowl may go, on the stage
  Point nutStart_;           ///< where every throw begins
  double nutTurn_ = 0;
  double rise_ = 0;   ///< upward speed, units per 100 ms
  double drift_ = 0;  ///< leftward speed, units per 100 ms
  Millis time_ = 0;   ///< of the flight's last step
  int catches_ = 0;
};

}  // namespace ladle
