#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ladle {

/// One language of an engine.
struct LocLanguage {
  std::string iconLabel;  ///< names its flag and its table; no two languages share it
  std::string shortCode;  ///< two capitals, as saved; "EN" and "AR" each stand for two languages
  std::string longName;   ///< its own name for itself
  std::string tag;        ///< BCP 47, for letter case and letter forms
  int sizeAdditive = 0;   ///< added to the letter size of every fitted text
  std::string strFile;    ///< its whole table
};

/// The 27 languages, US English first, each with its table from a folder of the assets.
std::vector<LocLanguage> readLanguages(std::string_view tableFolder);

}  // namespace ladle
