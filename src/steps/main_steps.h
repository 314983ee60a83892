#pragma once

#include "framework/game_step.h"

namespace ladle {

/// The main game's steps. Step n is shown on frame n + 1 of the step host.
namespace steps {
inline constexpr int kTitle = 0;
inline constexpr int kMenu = 1;
inline constexpr int kCooking1 = 2;
inline constexpr int kCooking2 = 3;
inline constexpr int kCooking3 = 4;
inline constexpr int kCooking4 = 5;
inline constexpr int kCooking5 = 6;
inline constexpr int kCooking6 = 7;
inline constexpr int kDecoration = 8;
inline constexpr int kEating = 9;
inline constexpr int kEnd = 10;
}  // namespace steps

class MainSteps : public IStepFactory {
 public:
  std::unique_ptr<IGameStep> getClassNameByStep(int step) const override;
};

}  // namespace ladle
