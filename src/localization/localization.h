#pragma once

#include "display/clip.h"
#include "localization/text_engine.h"

namespace ladle {

class McComboBox;

/// A text engine with a language picker. What is picked in one such engine, all of them follow.
class Localization : public TextEngine {
 public:
  explicit Localization(std::vector<LocLanguage> languages);

  /// Writes every remembered field again and hands out the picker, which leaves any place it had before.
  Owned<Clip> mcComboBox();
  /// The player's choice among `languages()`.
  void pick(const LocLanguage& language);

 private:
  void languageChanged() override;

  Ref<McComboBox> picker_;
  Hooks hooks_;
};

}  // namespace ladle
