#include "steps/main_steps.h"

#include "display/clip.h"
#include "steps/home_step.h"

namespace ladle {
namespace {

// Each step from the menu to the meal counts its progress in nine units; the end counts none.
constexpr int kUnitsOfAStep = 9;

/// After the title, all the work of a step lies in the host's frame and the scene that it holds.
class GameStep : public IGameStep {
 public:
  explicit GameStep(int units) : units_(units) {}
  void play(Clip& main) override { main.stop(); }
  int singleTotalStep() const override { return units_; }

 private:
  int units_;
};

}  // namespace

std::unique_ptr<IGameStep> MainSteps::getClassNameByStep(int step) const {
  if (step == steps::kTitle) return std::make_unique<HomeStep>();
  if (step < steps::kTitle || step > steps::kEnd) return nullptr;
  return std::make_unique<GameStep>(step == steps::kEnd ? 0 : kUnitsOfAStep);
}

}  // namespace ladle
