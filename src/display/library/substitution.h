#pragma once

#include "display/library/markup.h"

namespace ladle {

/// A value with every `$name` and `$(arithmetic)` worked out. Nested `layers` are left for their own turn, since they
/// may bring variables of their own.
Markup substituted(const Markup& value, const Variables& variables);

}  // namespace ladle
