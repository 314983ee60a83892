#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/text/text_field.h"
#include "localization/letter_case.h"
#include "localization/loc_language.h"
#include "localization/localization_dictionary.h"

namespace ladle {

struct TextOptions {
  int lines = 3;        ///< at most
  bool centred = true;  ///< on the middle of the field's height
  LetterCase letterCase = LetterCase::No;
};

struct AreaOptions {
  int lines = 1;
  std::optional<double> size;  ///< the first letter size tried; the field's own if left out
  bool centred = true;
  std::string language;  ///< the text's BCP 47 tag, where it is not the engine's language
};

/// Writes texts into fields in the player's language, and writes them again when that changes. The game's engines and
/// the cross-promotion's are this one over different tables, and all share the saved choice.
class TextEngine : public LocalizationDictionary {
 public:
  static constexpr LetterCase CASE_NO = LetterCase::No;
  static constexpr LetterCase CASE_UP = LetterCase::Up;
  static constexpr LetterCase CASE_LOW = LetterCase::Low;
  static constexpr LetterCase CASE_UP_FIRST = LetterCase::UpFirst;
  static constexpr LetterCase CASE_UP_FIRST_ALL = LetterCase::UpFirstAll;

  /// Begins in the saved or the device's language. The first language's table is the reserve.
  explicit TextEngine(std::vector<LocLanguage> languages);
  virtual ~TextEngine() = default;

  const std::vector<LocLanguage>& languages() const { return languages_; }
  const LocLanguage& language() const { return *langNow_; }
  void loadCookiesOrUseOSlangOrSetDefault();
  /// Makes one of `languages()` current, saves the choice and writes every remembered field again.
  void changeLang(const LocLanguage& language);

  /// Fits a key's text into a field. The field is remembered, and keeps the key and options of its first writing.
  void locText(TextField& field, std::string_view key, const TextOptions& options = {});
  void lcTxt(TextField& field, std::string_view key, int lines = 3, LetterCase letterCase = CASE_NO) {
    locText(field, key, {.lines = lines, .letterCase = letterCase});
  }
  /// Fits a given text into a field. The field is remembered, and keeps the options of its first writing.
  void writeInArea(TextField& field, std::string_view text, const AreaOptions& options = {});

  void redrawTextFieldsText();
  void redrawAreas();
  /// Forgets a field written by `writeInArea`.
  void removeTextFieldFromRedrawList(const TextField& field);

  /// Runs after every change of language.
  std::function<void()> changeLangEvent;

 protected:
  virtual void languageChanged() {}

 private:
  struct KeyField {
    Ref<TextField> field;
    std::string key;
    TextOptions options;
    double size;
  };
  struct AreaField {
    Ref<TextField> field;
    AreaOptions options;
  };

  void write(const KeyField& entry) const;
  void write(const AreaField& entry, std::string_view text) const;

  const std::vector<LocLanguage> languages_;
  const LocLanguage* langNow_ = nullptr;
  std::vector<KeyField> redrawList_;
  std::vector<AreaField> redrawListAreas_;
};

}  // namespace ladle
