#include "localization/bindings.h"

#include "display/library/library.h"
#include "localization/localization_gametitle.h"

namespace ladle {
namespace {

/// Puts the picker in the place of its own stand-in picture.
class PickerHolder : public Clip {
 public:
  explicit PickerHolder(const Seed& seed) : Clip(seed) {
    stop();
    while (!children().empty()) children().back()->remove();
    add(LocalizationGAMETITLE::root().mcComboBox());
  }
};

}  // namespace

void bindLocalization(Library& library) { library.bind<PickerHolder>("localization/LanguagesComboBox_13"); }

}  // namespace ladle
