#pragma once

#include <filesystem>
#include <vector>

#include "platform/log.h"
#include "platform/save_dialog.h"

namespace ladle {

/// Asks nothing: saves into one folder under a name that is still free.
class FolderSaveDialog : public SaveDialog {
 public:
  FolderSaveDialog(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

  void save(std::string suggestedName, std::string bytes, Handler done = {}) override;
  /// Delivers outcomes.
  virtual void pump();

  std::vector<std::filesystem::path> saved;  ///< every file written, in order

 protected:
  const std::filesystem::path& folder() const { return folder_; }
  void write(const std::filesystem::path& file, std::string_view bytes, Handler done);
  void finish(SaveOutcome outcome, Handler done) { outcomes_.emplace_back(outcome, std::move(done)); }

 private:
  std::filesystem::path folder_;
  Log& log_;
  std::vector<std::pair<SaveOutcome, Handler>> outcomes_;
};

}  // namespace ladle
