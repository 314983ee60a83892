/*
 * Lists the languages in a fixed order and then loads the table of each from the given folder. The
 * order counts: a TextEngine takes the table of the first entry as its reserve.
 */
#include "localization/loc_language.h"

#include "localization/localization_dictionary.h"

namespace ladle {

// An entry without a fifth value has a sizeAdditive of 0. With -1, a text that fits at 20 is shown
// at 19.
std::vector<LocLanguage> readLanguages(std::string_view tableFolder) {
  // Of two languages with one code, a device gets the later.
  std::vector<LocLanguage> languages{
      {"en_us", "EN", "english", "en-US"}, {"en_uk", "EN", "english", "en-GB"}, {"ru", "RU", "русский", "ru"},
      {"fr", "FR", "français", "fr", -1},  {"es_ar", "AR", "español", "es-AR"}, {"es_mx", "MX", "español", "es-MX"},
      {"br", "BR", "português", "pt-BR"},  {"pt", "PT", "português", "pt"},     {"nl", "NL", "nederlands", "nl"},
      {"zh", "ZH", "中文", "zh-CN"},       {"de", "DE", "deutsch", "de"},       {"es", "ES", "español", "es"},
      {"it", "IT", "italiano", "it"},      {"ja", "JA", "日本語", "ja"},        {"pl", "PL", "język polski", "pl", -1},
      {"sv", "SV", "svenska", "sv", -2},   {"tr", "TR", "türkçe", "tr"},        {"ko", "KO", "한국어", "ko"},
      {"ar", "AR", "العربية", "ar"},       {"ms", "MS", "bahasa Melayu", "ms"}, {"th", "TH", "ไทย", "th"},
      {"da", "DA", "dansk", "da"},         {"fi", "FI", "suomi", "fi"},         {"hu", "HU", "magyar", "hu"},
      {"nb", "NB", "norsk bokmål", "nb"},  {"hi", "HI", "हिन्दी, हिंदी", "hi"},   {"cs", "CS", "čeština", "cs"},
  };
  // The loop goes by reference, so the tables land in the list itself. For "en_us" it reads
  // "en_us.txt" in the folder.
  for (auto& language : languages) {
    language.strFile = readTextTable(std::string(tableFolder) + "/" + language.iconLabel + ".txt");
  }
  return languages;
}

}  // namespace ladle
