#pragma once

#include "display/clip.h"
#include "display/hooks.h"

namespace ladle {

/// The spray can in the child's hand: while its jet shows (child `sprei_inside`) the can (child `can`) and the jet
/// are lifted and tipped toward the tin, so that the spray leaves the nozzle over it; once the jet stops they are set
/// back upright and land with a little squash. The can's own position, which the spray zone tests, is not touched.
void leanWhileSpraying(Hooks& hooks, Clip& can);

}  // namespace ladle
