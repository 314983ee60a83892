#pragma once

#include <string_view>

#include "display/node.h"

namespace ladle {

class QelEf;

/// Makes the widget that an element's name asks for by the text before its first underscore; null for a name of
/// no known kind.
Owned<QelEf> makeWidget(std::string_view elementName);

}  // namespace ladle
