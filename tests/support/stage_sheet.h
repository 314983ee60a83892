#pragma once

#include <string>

#include "contact_sheet.h"

namespace ladle {

/// Pictures of the stage at half size, for a look at what the player saw. They are kept only where LADLE_SHEETS names
/// a folder, and written there as one contact sheet.
class StageSheet {
 public:
  explicit StageSheet(int columns) : columns_(columns) {}

  void keep(const std::string& caption);
  /// Writes NAME.png, where anything was kept.
  void save(const std::string& name) const;

 private:
  int columns_;
  ContactSheet sheet_;
};

}  // namespace ladle
