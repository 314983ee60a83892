#include "scenes/pasta/shells/cut_dough.h"

#include <array>

namespace ladle {
namespace {

constexpr std::array<SwipeBatch, 7> kBatches{{
    {7, 4, "slice"},  // the knife cuts the sheet
    {18, 4, "shell"},
    {27, 4, "shell"},
    {37, 3, "shell", nullptr},  // the tap that follows has the sound
    {41, 4, "shell"},           // with the knife laid flat
    {52, 4, "shell"},
    {62, 4, "shell"},
}};

}  // namespace

CutDough::CutDough(const Seed& seed) : Scene(seed) {
  at(1, [this] { gestures.tap("aa", {.sound = restarted("Tan")}); });
  at(2, [this] { gestures.follow(); });
  swipeBatches(kBatches);
  at(18, [this] {
    gestures.swipe();
    gestures.letGo();
    child("gensui").setVisible(false);
  });
  at(40, [this] {
    sounds.once("shell");
    gestures.tap("aa", {.byClick = true});
  });
  at(41, [this] {
    gestures.swipe();
    gestures.follow("knife_side_view");
  });
  nextAt(72);
}

}  // namespace ladle
