#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ladle {

/// A value of the consent layer: unset, a yes or no, a number or a text.
using ConsentValue = std::variant<std::monostate, bool, double, std::string>;

inline bool isUnset(const ConsentValue& value) { return std::holds_alternative<std::monostate>(value); }

/// As a script compares and a query sends it: "null", "true", "false", a number in its shortest form, or the text.
std::string textOf(const ConsentValue& value);
/// Numeric conversion: yes is 1, a blank text 0, a text that is no number NaN. Nothing for an unset value.
std::optional<double> numberOf(const ConsentValue& value);
double parseNumber(std::string_view text);
/// As a Boolean property takes it: a non-empty text, a number other than 0 and NaN.
bool truthOf(const ConsentValue& value);
/// A whole number for a count, a frame or an age: cut toward zero and held well inside the range of `int`, so that
/// sums with it cannot overflow; NaN and unset give the fallback.
int wholeNumberOf(const ConsentValue& value, int fallback);
/// The shortest decimal form that reads back as the same number.
std::string shortestDecimal(double number);

}  // namespace ladle
