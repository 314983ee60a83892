#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contact_sheet.h"

namespace ladle {

/// Pictures of the whole play every few frames, for a look at what moves between the stops. They are kept only where
/// LADLE_SHEETS names a folder and LADLE_SHEET_EVERY a number of frames, and written there as NAME_motion_N.png, each
/// small enough for any picture viewer.
class MotionSheets {
 public:
  MotionSheets();

  /// Counts one frame, and keeps a picture of the stage, with its caption, when its turn has come.
  void frame(const std::function<std::string()>& caption);
  void save(const std::string& name) const;

 private:
  int every_ = 0;
  int frames_ = 0;
  std::vector<ContactSheet> sheets_;
};

}  // namespace ladle
