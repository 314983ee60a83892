#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "display/filter.h"

namespace ladle {

/// The glows and drop shadows of a template element, in list order. A parameter left out takes the standard filter's
/// default; a record of another type, or with a parameter of a wrong type or out of all reason, is passed over.
std::vector<Filter> elementFilters(const nlohmann::json& records);

}  // namespace ladle
