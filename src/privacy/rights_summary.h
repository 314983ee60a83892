#pragma once

#include <string_view>

namespace ladle {

/// Writes to the debug log, under a banner, where the consent stands: the rights and the facts they come from, the
/// start-up getters, the ids the device is known by and what the installed-games store may do.
void logRightsSummary(std::string_view banner);

}  // namespace ladle
