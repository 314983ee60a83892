/*
 * Reads single fields out of loosely typed JSON and gives an empty result for a value that does
 * not fit. The readers by key share one lookup, which treats a missing key, a null and a record
 * that is no object alike. On top of them, the readInto family tells a field left out, which is
 * accepted, from one that is wrong.
 */
#include "promo/interstitial/set_fields.h"

#include <charconv>
#include <cmath>

#include "display/colour.h"

namespace ladle::set_fields {
namespace {

constexpr unsigned kMostColour = 0xffffff;

// The pointer leads into the record, so it is good only while the record lives and is left
// unchanged.
const nlohmann::json* field(const nlohmann::json& record, std::string_view key) {
  if (!record.is_object()) return nullptr;
  const auto found = record.find(key);
  return found == record.end() || found->is_null() ? nullptr : &*found;
}

// The whole text must be used up: "12px" stops at the "p" and gives nothing, and so does a leading
// space or plus sign, which from_chars does not skip.
std::optional<double> readNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

bool present(const nlohmann::json& record, std::string_view key) { return field(record, key) != nullptr; }

std::optional<double> number(const nlohmann::json& value, double low, double high) {
  std::optional<double> read;
  if (value.is_number()) read = value.get<double>();
  if (value.is_string()) read = readNumber(value.get_ref<const std::string&>());
  // from_chars accepts "inf" and "nan", and a NaN would pass both range comparisons, so finiteness
  // is checked on its own.
  if (!read || !std::isfinite(*read) || *read < low || *read > high) return std::nullopt;
  return read;
}

std::optional<double> number(const nlohmann::json& record, std::string_view key, double low, double high) {
  const nlohmann::json* value = field(record, key);
  return value ? number(*value, low, high) : std::nullopt;
}

std::optional<std::string> text(const nlohmann::json& record, std::string_view key, std::size_t most) {
  const nlohmann::json* value = field(record, key);
  if (!value || !value->is_string() || value->get_ref<const std::string&>().size() > most) return std::nullopt;
  return value->get<std::string>();
}

// Any number but 0 is true; a text such as "true" gives nothing.
std::optional<bool> flag(const nlohmann::json& record, std::string_view key) {
  const nlohmann::json* value = field(record, key);
  if (!value) return std::nullopt;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_number()) return value->get<double>() != 0;
  return std::nullopt;
}

std::optional<unsigned> colour(const nlohmann::json& record, std::string_view key) {
  const nlohmann::json* value = field(record, key);
  if (!value) return std::nullopt;
  if (value->is_number()) {
    const auto read = number(*value, 0, kMostColour);
    // A fraction such as 255.5 is refused rather than cut to 255.
    if (!read || std::floor(*read) != *read) return std::nullopt;
    return static_cast<unsigned>(*read);
  }
  if (!value->is_string()) return std::nullopt;
  std::string_view written = value->get_ref<const std::string&>();
  // "0xFF8800" is handed to parseColour as "FF8800".
  if (written.starts_with("0x") || written.starts_with("0X")) written.remove_prefix(2);
  return parseColour(written);
}

namespace {

// The reader runs only for a field that is present, so an empty result can only mean a wrong
// value; `into` is then left as it was.
template <class T, class Read>
bool readOptional(const nlohmann::json& record, std::string_view key, T& into, Read read) {
  if (!present(record, key)) return true;
  const auto value = read();
  if (value) into = *value;
  return value.has_value();
}

}  // namespace

bool readInto(const nlohmann::json& record, std::string_view key, double low, double high, double& into) {
  return readOptional(record, key, into, [&] { return number(record, key, low, high); });
}

bool readInto(const nlohmann::json& record, std::string_view key, std::size_t most, std::string& into) {
  return readOptional(record, key, into, [&] { return text(record, key, most); });
}

bool readInto(const nlohmann::json& record, std::string_view key, bool& into) {
  return readOptional(record, key, into, [&] { return flag(record, key); });
}

bool readColourInto(const nlohmann::json& record, std::string_view key, unsigned& into) {
  return readOptional(record, key, into, [&] { return colour(record, key); });
}

}  // namespace ladle::set_fields
