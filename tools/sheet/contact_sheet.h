#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace ladle {

/// Pictures side by side with captions, to be looked at.
class ContactSheet {
 public:
  void add(Picture picture, std::string caption) { cells_.push_back({std::move(picture), std::move(caption)}); }
  std::size_t size() const { return cells_.size(); }
  /// Writes a PNG. Throws when it cannot.
  void save(const std::filesystem::path& file, int columns) const;

 private:
  struct Cell {
    Picture picture;
    std::string caption;
  };

  std::vector<Cell> cells_;
};

}  // namespace ladle
