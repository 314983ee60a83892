/*
 * Turns an element's name into a new widget by its prefix: txt_title, say, gives a QelText. The
 * table pairs prefixes with maker functions.
 */
#include "privacy/widgets/widget_kinds.h"

#include <array>
#include <utility>

#include "privacy/widgets/age_pad.h"
#include "privacy/widgets/qel_button.h"
#include "privacy/widgets/qel_parents_task.h"
#include "privacy/widgets/qel_picture.h"
#include "privacy/widgets/qel_scroll.h"
#include "privacy/widgets/qel_text.h"

namespace ladle {
namespace {

template <class T>
Owned<QelEf> made() {
  return create<T>();
}

// The count must equal the number of rows. A spare slot would have an empty prefix and a null
// maker, and a name starting with an underscore would match it and call null.
constexpr std::array<std::pair<std::string_view, Owned<QelEf> (*)()>, 9> kKinds{{
    {"ctrl", made<QelEf>},
    {"pic", made<QelPicture>},
    {"vec", made<QelVector>},
    {"txt", made<QelText>},
    {"btn", made<QelButton>},
    {"scroll", made<QelScroll>},
    {"prtask", made<QelParentsTask>},
    {"agebtns9", made<QelAge9Btn>},
    {"agebtns20", made<QelAge20Btn>},
}};

}  // namespace

Owned<QelEf> makeWidget(std::string_view elementName) {
  const std::size_t underscore = elementName.find('_');
  if (underscore == std::string_view::npos) return nullptr;
  const std::string_view prefix = elementName.substr(0, underscore);
  for (const auto& [kind, make] : kKinds) {
    if (kind == prefix) return make();
  }
  return nullptr;
}

}  // namespace ladle
