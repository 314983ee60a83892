/*
 * Converts loosely typed consent values to text, numbers, truth values and bounded integers.
 * Numeric conversions of text go through parseNumber, which signals failure with NaN, while unset
 * is kept apart as an empty optional.
 */
#include "privacy/consent_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ladle {
namespace {

constexpr int kHexBase = 16;

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string shortestDecimal(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Also catches negative zero, which would otherwise be written as "-0".
  if (number == 0) return "0";
  // The shortest form of a double takes at most 24 characters, so 32 suffice.
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, number);
  return {digits, written.ptr};
}

std::string textOf(const ConsentValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) return "null";
        if constexpr (std::is_same_v<Held, bool>) return held ? "true" : "false";
        if constexpr (std::is_same_v<Held, double>) return shortestDecimal(held);
        if constexpr (std::is_same_v<Held, std::string>) return held;
      },
      value);
}

double parseNumber(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return 0;
  double number = 0;
  // Hexadecimal needs a digit after the prefix: "0x1F" gives 31, while "0x1G" and a bare "0x" give
  // NaN.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    unsigned long long whole = 0;
    const auto read = std::from_chars(text.data() + 2, text.data() + text.size(), whole, kHexBase);
    if (read.ec == std::errc() && read.ptr == text.data() + text.size()) return static_cast<double>(whole);
    return std::numeric_limits<double>::quiet_NaN();
  }
  // std::from_chars does not accept a leading plus sign.
  if (text.front() == '+') text.remove_prefix(1);
  const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12px" is NaN, and so is a number too large for a double.
  // "Infinity", as shortestDecimal writes it, reads back.
  if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return std::numeric_limits<double>::quiet_NaN();
  return number;
}

std::optional<double> numberOf(const ConsentValue& value) {
  if (const auto* yes = std::get_if<bool>(&value)) return *yes ? 1 : 0;
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return parseNumber(*text);
  return std::nullopt;
}

bool truthOf(const ConsentValue& value) {
  if (const auto* yes = std::get_if<bool>(&value)) return *yes;
  if (const auto* number = std::get_if<double>(&value)) return *number != 0 && !std::isnan(*number);
  // Only emptiness counts for a text, so "0" and "false" are true.
  if (const auto* text = std::get_if<std::string>(&value)) return !text->empty();
  return false;
}

int wholeNumberOf(const ConsentValue& value, int fallback) {
  constexpr double kLimit = 1 << 30;
  const double number = numberOf(value).value_or(std::numeric_limits<double>::quiet_NaN());
  // NaN has to go before the clamp and the cast, since casting it to int is undefined. Infinities
  // are clamped instead. For example, "7.9" gives 7, -7.9 gives -7 and 3000000000 gives
  // 1073741824.
  if (std::isnan(number)) return fallback;
  return static_cast<int>(std::clamp(std::trunc(number), -kLimit, kLimit));
}

}  // namespace ladle
