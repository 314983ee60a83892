#pragma once

#include <string_view>

#include "display/clip.h"
#include "localization/localization_gametitle.h"

namespace ladle {

/// Which word of praise a label says: its key, the engine that writes it and the most lines it may take.
struct Praise {
  LocalizationGAMETITLE& (*engine)();
  std::string_view key;
  int lines;
};

/// A word of praise in the player's language, written in capitals into its field `txt` when it appears.
class PraiseLabel : public Clip {
 public:
  PraiseLabel(const Seed& seed, Praise praise);
};

}  // namespace ladle
