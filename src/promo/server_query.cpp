#include "promo/server_query.h"

#include "privacy/consent_query.h"
#include "promo/orvane.h"

namespace ladle {

ServerQuery::ServerQuery(std::string_view route) : query_(route) {}

ServerQuery& ServerQuery::add(std::string_view key, std::string_view value) {
  query_ += '&';
  query_ += queryEscape(key);
  query_ += '=';
  query_ += queryEscape(value);
  return *this;
}

ServerQuery& ServerQuery::add(std::string_view key, int value) { return add(key, std::to_string(value)); }

ServerQuery& ServerQuery::add(std::string_view key, bool value) { return add(key, value ? "true" : "false"); }

std::string ServerQuery::address() const {
  const std::string base = Path::url();
  return base.empty() ? std::string() : base + query_;
}

}  // namespace ladle
