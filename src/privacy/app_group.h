#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "display/hooks.h"

namespace ladle {

/// The store that the maker's games share on one device. Only an Apple device enables it.
class AppGroup {
  struct Token {};

 public:
  static constexpr std::string_view GROUP_IDENTIFIER = "group.halvorn";

  static AppGroup& init();
  static AppGroup& instance();
  /// Null before `init`.
  static AppGroup* existing();

  explicit AppGroup(Token);

  bool isEnabled() const { return enable_; }
  std::optional<std::string> getKeyValue(std::string_view key) const;
  bool setKeyValue(std::string_view key, std::string_view value);
  bool RemoveKeyValue(std::string_view key);
  bool RemoveAll();

 private:
  bool enable_ = false;
  Hooks ready_;
};

}  // namespace ladle
