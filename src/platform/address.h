#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ladle {

/// Keys and values of a query or a form, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// An http or https address without blanks or control characters.
bool isWebAddress(std::string_view address);
/// A web address, or one of an application store: all that may be handed to the system.
bool isOpenableAddress(std::string_view address);

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
/// "a=1&b=2", with keys and values escaped.
std::string encodeForm(const FormFields& fields);

}  // namespace ladle
