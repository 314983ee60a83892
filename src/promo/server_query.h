#pragma once

#include <string>
#include <string_view>

namespace ladle {

/// One request's address at the cross-promotion server: the route, then each key and value in the order added. Values
/// are escaped where they would end, split or garble the query; commas stay, since lists travel as comma lists.
class ServerQuery {
 public:
  explicit ServerQuery(std::string_view route);

  ServerQuery& add(std::string_view key, std::string_view value);
  ServerQuery& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
  ServerQuery& add(std::string_view key, const std::string& value) { return add(key, std::string_view(value)); }
  ServerQuery& add(std::string_view key, int value);
  ServerQuery& add(std::string_view key, bool value);

  /// Empty while the settings name no server.
  std::string address() const;

 private:
  std::string query_;
};

}  // namespace ladle
