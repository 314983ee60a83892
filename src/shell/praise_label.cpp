/*
 * Writes the word on frame 1, through the engine that the praise names, and stops.
 */
#include "shell/praise_label.h"

namespace ladle {

PraiseLabel::PraiseLabel(const Seed& seed, Praise praise) : Clip(seed) {
  at(1, [this, praise] {
    praise.engine().lcTxt(child<TextField>("txt"), praise.key, praise.lines, LocalizationGAMETITLE::CASE_UP);
    stop();
  });
}

}  // namespace ladle
