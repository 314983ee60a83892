#include "app/application.h"

#include "ads/stand_ins.h"
#include "app/bindings.h"
#include "app/save_notice.h"
#include "display/clip.h"
#include "display/library/library.h"
#include "display/turn.h"
#include "shell/bindings.h"
#include "shell/choices.h"

namespace ladle {

Application::Application(Platform& platform, const std::string& shown) : Runtime(platform) {
  installStandIns(platform);
  bindSymbols(library());
  showSaveNotices(*this);
  library().setChoices([](const std::string& name) { return choices().named(name); });
  turn::run([&] { stage().add(createSymbol(shown.empty() ? kDocumentSymbol : shown)); });
}

}  // namespace ladle
