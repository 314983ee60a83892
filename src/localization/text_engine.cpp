/*
 * Keeps two lists of fields, one written from keys and one from given texts, and fits them again
 * when the language changes. Key fields look their text up anew, while area fields have only the
 * text they show. Both end in the same write, which calls fitText. Entries whose field is gone are
 * dropped before a list is searched or redrawn.
 */
#include "localization/text_engine.h"

#include <algorithm>

#include "localization/language_choice.h"
#include "localization/text_fitting.h"

namespace ladle {
namespace {

template <class Entry>
std::vector<Entry>& withoutTheGone(std::vector<Entry>& entries) {
  std::erase_if(entries, [](const Entry& entry) { return !entry.field; });
  return entries;
}

/// The entry that a field has already, else the given one, now added.
template <class Entry>
const Entry& remember(std::vector<Entry>& entries, Entry entry) {
  for (const Entry& known : withoutTheGone(entries)) {
    if (known.field.get() == entry.field.get()) return known;
  }
  // The reference holds only until the list next changes, so callers use it at once.
  return entries.emplace_back(std::move(entry));
}

}  // namespace

TextEngine::TextEngine(std::vector<LocLanguage> languages) : languages_(std::move(languages)) {
  // An empty list of languages throws here.
  setReserveDictionary(languages_.at(0).strFile);
  loadCookiesOrUseOSlangOrSetDefault();
}

void TextEngine::loadCookiesOrUseOSlangOrSetDefault() { changeLang(chooseLanguage(languages_)); }

void TextEngine::changeLang(const LocLanguage& language) {
  // Only the address is kept, so the language must be an element of languages_. It is set before
  // the redraw, which reads it.
  langNow_ = &language;
  saveLanguage(language);
  parseAndFillDic(language.strFile);
  redrawTextFieldsText();
  languageChanged();
  if (changeLangEvent) changeLangEvent();
}

void TextEngine::locText(TextField& field, std::string_view key, const TextOptions& options) {
  if (field.gone()) return;
  // Fitting starts one above the field's own size: a field of 30 is first tried at 31.
  write(remember(redrawList_, {field, std::string(key), options, field.style().size + 1}));
}

void TextEngine::writeInArea(TextField& field, std::string_view text, const AreaOptions& options) {
  if (field.gone()) return;
  AreaField entry{field, options};
  // Fitting changes the field's size, so the first one is stored; otherwise each redraw would
  // start from the last result.
  entry.options.size = options.size.value_or(field.style().size);
  write(remember(redrawListAreas_, std::move(entry)), text);
}

void TextEngine::redrawTextFieldsText() {
  for (const auto& entry : withoutTheGone(redrawList_)) write(entry);
  redrawAreas();
}

void TextEngine::redrawAreas() {
  for (const auto& entry : withoutTheGone(redrawListAreas_)) write(entry, entry.field->text());
}

void TextEngine::removeTextFieldFromRedrawList(const TextField& field) {
  std::erase_if(redrawListAreas_, [&](const AreaField& entry) { return entry.field.get() == &field; });
}

void TextEngine::write(const KeyField& entry) const {
  std::string text = getTxt(entry.key);
  // A missing text shows its key, as "!!!key!!!".
  if (text.empty()) text = "!!!" + entry.key + "!!!";
  const auto& [lines, centred, letterCase] = entry.options;
  write({entry.field, {lines, entry.size, centred}}, inCase(text, letterCase, language().tag));
}

void TextEngine::write(const AreaField& entry, std::string_view text) const {
  const auto& [lines, size, centred, ownLanguage] = entry.options;
  // The text may be the field's own, which a change of style rewrites.
  std::string copy(text);
  entry.field->set(&TextStyle::language, ownLanguage.empty() ? language().tag : ownLanguage);
  fitText(*entry.field, std::move(copy), {lines, *size, centred, language().sizeAdditive});
}

}  // namespace ladle
