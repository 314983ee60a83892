#pragma once

#include <memory>
#include <vector>

#include "display/clip.h"

namespace ladle {

class BonusPlay;
class FetchGoodHelp;
class Lines;
struct GatherRules;

/// Runs a gather step's clip, one long animation in which the child cooks by a chain of small actions. The clip
/// plays one frame a tick while the game's play flag is set and stops on each frame whose label in force begins
/// with "m". There it asks for the next product `m1`, `m2`, ... to be dragged onto `bowl`, or, where the frame has
/// an arrow `ar`, for a tap; traced figures on the clip hold it by themselves. When the clip reaches its last frame
/// the step is done.
class BaseGatherStep {
 public:
  explicit BaseGatherStep(BonusPlay& game);
  ~BaseGatherStep();
  BaseGatherStep(const BaseGatherStep&) = delete;
  BaseGatherStep& operator=(const BaseGatherStep&) = delete;

  /// `prdNum` 1 asks for the first product at once.
  void playSuper(Clip& stepMC, int prdNum);
  void dispose();
  int productNeedNow() const { return productNeedNow_; }
  /// Sets the game's play flag, so that the clip plays on. The drag handler, the arrow tap and the traced figures
  /// go through the game's own `animateNext` instead, which also ticks the bar.
  void animateNext();
  /// Whether it is handed the main clip rather than the step clip.
  bool drivesStepMC() const;

 private:
  const GatherRules& rules() const;
  void tick();
  void nextProduct();
  void arm(int product);
  void onPress(Event& press);
  void follow(Event& move);
  void onRelease();
  void showGoodJob();

  BonusPlay& game_;
  Ref<Clip> clip_;
  Ref<Clip> taskBox_;
  int productNeedNow_ = 0;
  int pointMax_ = 0;
  int pointNow_ = 0;
  bool press_ = false;
  bool ended_ = false;
  Ref<Lines> trace_;
  void dropTrace();
  std::vector<std::shared_ptr<FetchGoodHelp>> handlers_;
  Hooks hooks_;
  Hooks tracing_;
};

}  // namespace ladle
