/*
 * Works out the resting frame before the base clip is built, then holds the clip there.
 */
#include "scenes/pasta/noodles/raw_pasta.h"

#include "shell/choices.h"

namespace ladle {
namespace {

constexpr int kRibbons = 1;
constexpr int kOtherShapesFrame = 5;

Seed resting(Seed seed) {
  // Ribbons with pingID 3 rest on frame 3, and any other shape on 5.
  seed.firstFrame = choices().pastaID == kRibbons ? choices().pingID : kOtherShapesFrame;
  return seed;
}

}  // namespace

RawPasta::RawPasta(const Seed& seed) : Clip(resting(seed)) {
  stop();
  ignorePointer();
}

}  // namespace ladle
