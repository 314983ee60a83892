#include "icecream/mix_circle.h"

#include "display/runtime.h"
#include "icecream/app.h"
#include "icecream/gm.h"

namespace ladle::icecream {

void MixCircle::upd(int dirN, int dd) {
  int direction = dirN;
  if (direction == -1 && centre_) {
    // The centre is scaled but not shifted, as the stirring levels were tuned.
    const double scale = Main::INS().sclY();
    const Point finger = pointer().position();
    direction = GM::pdir(centre_->x() * scale, centre_->y() * scale, finger.x, finger.y);
  }
  winK_ = dirLast_ - direction > dd ? winK_ + 1 : 0;
  if (winK_ > 1 && callback_) callback_();
  dirLast_ = direction;
}

}  // namespace ladle::icecream
