#pragma once

namespace ladle {

class Platform;

/// Under the "stand-in" setting, gives the platform our local ad network and rating service, unless it has its own.
void installStandIns(Platform& platform);

}  // namespace ladle
