/*
 * Offers two layerings of the dish, then halts and turns the parent clip to the assembly picked.
 */
#include "scenes/pasta/layered/variant_chooser.h"

#include "shell/choices.h"

namespace ladle {
namespace {

/// The holder's frames of the two assemblies.
constexpr int kFirstVariantFrame = 4;
constexpr int kSecondVariantFrame = 5;

}  // namespace

VariantChooser::VariantChooser(const Seed& seed) : Scene(seed) {
  at(15, [this] { gestures.pick({"a1", "a2"}, choices().mainID); });
  at(25, [this] {
    stop();
    // A mainID of 1 gives frame 4, and any other value gives frame 5.
    if (auto* holder = dynamic_cast<Clip*>(parent()))
      holder->gotoAndStop(choices().mainID == 1 ? kFirstVariantFrame : kSecondVariantFrame);
  });
}

}  // namespace ladle
