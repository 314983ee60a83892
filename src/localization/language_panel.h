#pragma once

#include "display/clip.h"
#include "localization/localization.h"

namespace ladle {

/// The open picker: a flag for each language, over the whole stage. A press on a flag picks it and ends the panel at
/// once; after a press anywhere else it fades. It does not outlast the picker that opened it.
class LanguagePanel : public Clip {
 public:
  LanguagePanel(Localization& engine, Node& picker);

 private:
  void addLang(const LocLanguage& language, Point place);
  void update();

  Localization& engine_;
  Ref<Node> picker_;
  bool closing_ = false;
};

}  // namespace ladle
