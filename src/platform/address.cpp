/*
 * Checks addresses by their scheme and escapes form fields for sending. The wider check accepts
 * all that the web check does and adds the store schemes.
 */
#include "platform/address.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace ladle {
namespace {

bool hasScheme(std::string_view address, std::initializer_list<std::string_view> schemes) {
  // As unsigned, bytes above 0x7f pass; as negative chars they would count as below a blank.
  if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
  return std::ranges::any_of(schemes, [address](std::string_view scheme) {
    return address.size() > scheme.size() && address[scheme.size()] != '/' &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme,
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
  });
}

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

bool isWebAddress(std::string_view address) { return hasScheme(address, {"https://", "http://"}); }

bool isOpenableAddress(std::string_view address) {
  return isWebAddress(address) || hasScheme(address, {"market://", "amzn://", "itms://", "itms-apps://"});
}

std::string percentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // Works by bytes: a blank becomes "%20", and "é" in UTF-8 becomes "%C3%A9".
    encoded += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string encodeForm(const FormFields& fields) {
  std::string form;
  for (const auto& [key, value] : fields) {
    if (!form.empty()) form += '&';
    form += percentEncode(key) + '=' + percentEncode(value);
  }
  return form;
}

}  // namespace ladle
