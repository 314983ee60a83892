#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "display/library/markup.h"

namespace ladle {

/// The keys of a YAML file's outermost map, each with where it stands, found by looking at the lines that begin at
/// the left edge, without reading the whole file. Nothing when such a line is not a plain `key:`, so that the file
/// is then read whole: the catalogue only needs to know which symbols a file holds.
std::optional<std::vector<Markup>> topLevelKeys(const std::filesystem::path& file, const std::string& shownName);

}  // namespace ladle
