#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display/colour.h"
#include "display/geometry.h"

namespace ladle {

/// A fault in an asset. Its text begins with file and line where there are any.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A line of an asset's file.
struct Where {
  [[noreturn]] void fail(const std::string& what) const;

  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// A YAML value that knows where it was written, so that whatever is wrong with it can say so.
struct Markup {
  enum class Kind { Scalar, List, Map };

  static Markup read(const std::filesystem::path& file, const std::string& shownName);
  static Markup scalar(std::string text) { return {.text = std::move(text)}; }

  bool isScalar() const { return kind == Kind::Scalar; }
  bool isList() const { return kind == Kind::List; }
  bool isMap() const { return kind == Kind::Map; }

  /// Each of these fails on a value of another kind.
  const std::string& string() const;
  double number() const;
  int whole() const;
  bool flag() const;
  Colour colour() const;
  /// "[x, y]", or one number for both.
  Point point() const;
  const std::vector<Markup>& list() const;
  const Markup& map() const;

  /// A map's value, or null.
  const Markup* find(std::string_view key) const;
  /// Fails on a key that is in none of these blank-separated lists.
  void allowKeys(std::initializer_list<std::string_view> lists) const;
  /// One line that is equal for equal values.
  std::string flattened() const;

  Kind kind = Kind::Scalar;
  std::string text;
  std::vector<Markup> keys;   ///< of a map
  std::vector<Markup> items;  ///< of a list, or the values of a map
  Where where;
};

using Variables = std::map<std::string, Markup, std::less<>>;

/// A map's entries laid over some variables.
Variables overlaid(Variables variables, const Markup& map);

}  // namespace ladle
