#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ladle {

/// A text table from the assets, without its byte-order mark. The format is in docs/texts.md.
std::string readTextTable(std::string_view assetPath);

/// The texts of one table by their keys, with a reserve that answers for what the table lacks.
class LocalizationDictionary {
 public:
  /// Replaces the content.
  void parseAndFillDic(std::string_view table);
  void setReserveDictionary(std::string_view table);

  /// Empty when neither the table nor the reserve has a text for the key.
  std::string getTxt(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> dictionary_;
  std::unique_ptr<LocalizationDictionary> reserveDictionary_;
};

}  // namespace ladle
