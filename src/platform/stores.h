#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace ladle {

/// A named set of values that outlasts the run. A change reaches the disk within a second even without `flush`.
class Store {
 public:
  virtual ~Store() = default;

  /// Null when the key is absent.
  virtual const nlohmann::json& get(std::string_view key) const = 0;
  virtual void set(std::string_view key, const nlohmann::json& value) = 0;
  virtual void erase(std::string_view key) = 0;
  /// Hands what changed to the disk now, without waiting for it; a refusal is logged and tried again.
  virtual void save() = 0;
  /// Writes now and waits for the disk. False when it refused.
  virtual bool flush() = 0;

  bool has(std::string_view key) const;
  /// An absent key, or a value of another type, gives the fallback.
  bool flag(std::string_view key, bool fallback = false) const;
  std::int64_t number(std::string_view key, std::int64_t fallback = 0) const;
  std::string text(std::string_view key, std::string_view fallback = {}) const;
  void setFlag(std::string_view key, bool value);
  void setNumber(std::string_view key, std::int64_t value);
  void setText(std::string_view key, std::string_view value);
};

class Stores {
 public:
  virtual ~Stores() = default;

  /// The same store for the same name, for as long as the platform lives.
  virtual Store& open(std::string_view name) = 0;
};

}  // namespace ladle
