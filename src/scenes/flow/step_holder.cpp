/*
 * Picks the holder's first frame from the step and the chosen dish, then stays there. The frame
 * must be known before the base clip is built, so it travels in a copy of the seed. Teardown and
 * the delayed start are passed to `mc` if it supports them.
 */
#include "scenes/flow/step_holder.h"

#include <algorithm>
#include <array>

#include "shell/choices.h"
#include "steps/main_steps.h"

namespace ladle {
namespace {

constexpr int kDishes = 8;
constexpr int kLayeredDish = 2;
constexpr int kVariantChooserFrame = 3;
constexpr Millis kDecorationDelay = 100;

/// The holder's frame for dishes 1 to 8. Dish 4 passes steps 5 and 6 at once, on an empty frame.
constexpr std::array<std::array<int, kDishes>, 8> kFrames{{
    {1, 2, 3, 4, 5, 6, 7, 8},   // cooking step 1
    {1, 2, 3, 4, 5, 6, 7, 1},   // 2
    {1, 2, 3, 4, 5, 6, 7, 1},   // 3
    {1, 2, 3, 4, 5, 6, 7, 1},   // 4
    {1, 2, 6, 10, 7, 8, 9, 1},  // 5
    {1, 1, 2, 6, 3, 4, 5, 1},   // 6
    {2, 3, 4, 5, 6, 7, 8, 9},   // decoration
    {1, 2, 3, 4, 5, 6, 7, 8},   // eating
}};

Seed beginningOn(Seed seed, int frame) {
  seed.firstFrame = frame;
  return seed;
}

}  // namespace

int StepHolder::frameFor(int step) {
  const int dish = std::clamp(choices().typeID, 1, kDishes);
  // Dish 2 in step 5 begins on frame 3 unless pastaID is 2, which takes frame 2 from the table.
  if (step == steps::kCooking5 && dish == kLayeredDish && choices().pastaID != 2) return kVariantChooserFrame;
  // Rows follow the step order from kCooking1; a step outside the eight rows makes at() throw.
  return kFrames.at(step - steps::kCooking1).at(dish - 1);
}

StepHolder::StepHolder(const Seed& seed, int step) : Clip(beginningOn(seed, frameFor(step))) {
  stop();
  if (step == steps::kDecoration) hooks().after(kDecorationDelay, [this] { start_dec(); });
}

void StepHolder::distory() {
  if (auto* scene = find<TornDown>("mc")) scene->distory();
}

void StepHolder::start_dec() {
  if (auto* screen = find<DecorationStart>("mc")) screen->init2();
}

}  // namespace ladle
