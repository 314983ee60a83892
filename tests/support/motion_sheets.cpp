/*
 * Counts the frames of a play and keeps a reduced picture of every so many, spread over several
 * contact sheets. The environment is read at construction to set the interval, and again on saving
 * to find the folder.
 */
#include "support/motion_sheets.h"

#include <cstdlib>
#include <filesystem>

#include "display/runtime.h"

namespace ladle {
namespace {

constexpr double kSheetScale = 0.25;
constexpr int kColumns = 8;
constexpr std::size_t kPerSheet = kColumns * 24;

}  // namespace

MotionSheets::MotionSheets() {
  const char* every = std::getenv("LADLE_SHEET_EVERY");
  // Text that is no number, or a negative one, gives 0, which turns the pictures off.
  if (std::getenv("LADLE_SHEETS") && every) every_ = std::max(std::atoi(every), 0);
}

void MotionSheets::frame(const std::function<std::string()>& caption) {
  // With an interval of 5, frames 5, 10 and 15 are kept. The caption is built only for those.
  if (every_ == 0 || ++frames_ % every_ != 0) return;
  // A sheet holds 8 * 24 = 192 pictures; the 193rd starts another.
  if (sheets_.empty() || sheets_.back().size() == kPerSheet) sheets_.emplace_back();
  sheets_.back().add(runtime().snapshot(stage(), kStageArea, kSheetScale), caption() + " f" + std::to_string(frames_));
}

void MotionSheets::save(const std::string& name) const {
  const std::filesystem::path folder = std::getenv("LADLE_SHEETS") ? std::getenv("LADLE_SHEETS") : "";
  for (std::size_t part = 0; part < sheets_.size(); ++part)
    sheets_[part].save(folder / (name + "_motion_" + std::to_string(part + 1) + ".png"), kColumns);
}

}  // namespace ladle
