#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "display/geometry.h"

namespace ladle {

struct SvgRequest {
  std::filesystem::path file;
  std::string part;  ///< empty for the whole drawing
  std::map<std::string, std::string> parameters;
};

/// A plain SVG document that shows `view` of what was asked for, inside a group with the id "drawing-root".
std::string svgText(const SvgRequest& request, const Rect& view);

/// The ids of a file's outermost shapes and groups.
std::vector<std::string> partsOf(const std::filesystem::path& file);

}  // namespace ladle
