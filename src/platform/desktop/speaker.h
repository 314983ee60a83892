#pragma once

#include <cstdint>

#include "platform/common/mixer.h"

namespace ladle {

/// Feeds the sound device from a mixer. Without a device the sounds still run their course, unheard.
class Speaker {
 public:
  Speaker(Mixer& mixer, Log& log);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void advanceFrame();

 private:
  Mixer& mixer_;
  std::uint32_t device_ = 0;
};

}  // namespace ladle
