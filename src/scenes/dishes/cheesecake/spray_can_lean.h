#pragma once

#include "display/clip.h"
#include "display/geometry.h"
#include "display/hooks.h"

namespace ladle {

/// The spray can in the child's hand: while its jet shows (child `sprei_inside`) the can (child `can`), the jet and
/// the hand (child `grip`) are lifted and tipped toward the tin, so that the spray leaves the nozzle over it; once the
/// jet stops they are set back upright, the can lands with a little squash and the hand lets go of it. Its shadow
/// (child `can_shadow`) lies on the counter only while it stands upright at `home`, where it was set down. The can's
/// own position, which the spray zone tests, is not touched.
void leanWhileSpraying(Hooks& hooks, Clip& can, Point home);

}  // namespace ladle
