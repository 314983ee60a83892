/*
 * Binds the shell's symbols to the classes that run them. Symbols that need nothing but a text
 * share the template `Captioned` and differ in the `Caption` bound along with them. The document
 * clip receives the step factory in the same way.
 */
#include "shell/bindings.h"

#include "display/button.h"
#include "display/library/library.h"
#include "localization/localization_gametitle.h"
#include "privacy/boot_up.h"
#include "shell/game_main.h"
#include "shell/music_button.h"

namespace ladle {
namespace {

using Loc = LocalizationGAMETITLE;

// Holds pointers and views, not copies, so `field` and `key` must refer to text that outlives the
// binding, such as literals.
struct Caption {
  const char* field;
  std::string_view key;
  LetterCase letterCase;
  int lines = 1;
  // A function rather than a reference, so the engine is fetched when the caption is written and
  // not when the symbol is bound.
  Loc& (*engine)() = &Loc::INS;
};

/// A panel or a button that only has to write its one text.
template <class Base>
class Captioned : public Base {
 public:
  Captioned(const Seed& seed, const Caption& caption) : Base(seed) {
    // `Base` depends on the template argument, so `child` needs both `this->` and the word
    // `template` to compile.
    caption.engine().lcTxt(this->template child<TextField>(caption.field), caption.key, caption.lines,
                           caption.letterCase);
  }
};

/// The place that a screen offers to the privacy button.
class PrivacyHolder : public Clip {
 public:
  explicit PrivacyHolder(const Seed& seed) : Clip(seed) {
    at(1, [this] { BootUp::instance().addConfigBtn(*this); });
  }
};

}  // namespace

void bindShell(Library& library, std::shared_ptr<const IStepFactory> steps) {
  library.bind<GameMain>(kDocumentSymbol, std::move(steps));
  library.bind<MusicButton>("shell/MusicButton");
  library.bind<PrivacyHolder>("shell/privacyTxtMc_23");
  // This caption departs from both defaults: it may take three lines, and it is written by the
  // root engine.
  library.bind<Captioned<Button>>("shell/button_base_back_95",
                                  Caption{"txt", Loc::IDS_TR_MORE_GAMES, Loc::CASE_UP, 3, &Loc::root});
  library.bind<Captioned<Clip>>("shell/resume_gui_2006",
                                Caption{"resume", Loc::IDS_TR_RESUME_THE_GAME, Loc::CASE_UP_FIRST});
  library.bind<Captioned<Button>>("shell/ok_button_2007", Caption{"ok", Loc::IDS_TR_OK, Loc::CASE_UP});
  library.bind<Captioned<Clip>>("shell/exit_container_2009",
                                Caption{"exit", Loc::IDS_TR_EXIT_THE_GAME, Loc::CASE_UP_FIRST});
  library.bind<Captioned<Button>>("shell/exit_yes_2010", Caption{"yes", Loc::IDS_TR_YES, Loc::CASE_UP});
  library.bind<Captioned<Button>>("shell/exit_no_2011", Caption{"no", Loc::IDS_TR_NO, Loc::CASE_UP});
}

}  // namespace ladle
