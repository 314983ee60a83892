#pragma once

#include "display/runtime.h"

namespace ladle {

/// The whole game on a platform. It owns every service, so one process can run one game after another.
class Application : public Runtime {
 public:
  explicit Application(Platform& platform);
};

}  // namespace ladle
