/*
 * Adds half-size snapshots of the stage to one contact sheet and saves it as a PNG; both steps do
 * nothing unless the environment names a folder.
 */
#include "support/stage_sheet.h"

#include <cstdlib>
#include <filesystem>

#include "display/runtime.h"

namespace ladle {
namespace {

constexpr double kSheetScale = 0.5;

const char* folder() { return std::getenv("LADLE_SHEETS"); }

}  // namespace

void StageSheet::keep(const std::string& caption) {
  if (folder()) sheet_.add(runtime().snapshot(stage(), kStageArea, kSheetScale), caption);
}

void StageSheet::save(const std::string& name) const {
  // An empty sheet is not written, so a test that kept nothing leaves no file.
  if (folder() && sheet_.size() > 0) sheet_.save(std::filesystem::path(folder()) / (name + ".png"), columns_);
}

}  // namespace ladle
