#include "steps/main_steps.h"

#include "display/clip.h"
#include "steps/home_step.h"

namespace ladle {
namespace {

/// After the title, all the work of a step lies in the host's frame and the scene that it holds.
class GameStep : public IGameStep {
 public:
  void play(Clip& main) override { main.stop(); }
};

}  // namespace

std::unique_ptr<IGameStep> MainSteps::getClassNameByStep(int step) const {
  if (step == steps::kTitle) return std::make_unique<HomeStep>();
  if (step < steps::kTitle || step > steps::kEnd) return nullptr;
  return std::make_unique<GameStep>();
}

}  // namespace ladle
