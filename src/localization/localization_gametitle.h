#pragma once

#include "localization/localization.h"
#include "localization/text_keys.h"

namespace ladle {

/// The game's texts in 27 languages.
///
///     using Loc = LocalizationGAMETITLE;
///     Loc::INS().locText(child<TextField>("txt"), Loc::IDS_TR_YES, {.lines = 1, .letterCase = Loc::CASE_UP});
class LocalizationGAMETITLE : public Localization, public TextKeys {
 public:
  LocalizationGAMETITLE();

  /// The shared engine: dialogs, adverts and the embedded games write through it.
  static LocalizationGAMETITLE& INS();
  static LocalizationGAMETITLE& instance() { return INS(); }
  /// The document clip's engine, its `LOC`, whose picker stands on the title.
  static LocalizationGAMETITLE& root();
};

}  // namespace ladle
