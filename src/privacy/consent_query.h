#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ladle {

class ConsentValues;

/// NAME=VALUE for every value but the excluded, joined by "&", in the values' own order: unset ones as "null",
/// numbers in their shortest form. What would change the query's structure is percent-encoded in names and values;
/// everything else, commas included, goes out as it stands.
std::string consentQuery(const ConsentValues& values, std::initializer_list<std::string_view> excluded = {});
/// Escapes what would end, split or garble a query's key or value.
std::string queryEscape(std::string_view text);

}  // namespace ladle
