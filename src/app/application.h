#pragma once

#include <string>

#include "display/runtime.h"
#include "display/text/font_warm_up.h"

namespace ladle {

/// The whole game on a platform. It owns every service, so one process can run one game after another.
class Application : public Runtime {
 public:
  /// Shows the game, or in its place another symbol of the library.
  explicit Application(Platform& platform, const std::string& shown = {});

 private:
  FontWarmUp fonts_;
};

}  // namespace ladle
