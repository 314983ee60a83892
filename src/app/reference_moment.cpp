#include "app/reference_moment.h"

namespace ladle {

ReferenceMoment::ReferenceMoment(const Seed& seed) : Scene(seed) {
  // The egg may be dragged while the flour still pours; it waits on "poured" otherwise.
  at(1, [this] {
    gestures.drop("aa", {.then = [this] { gotoAndPlay("dropped"); }});
    play();
  });
}

}  // namespace ladle
