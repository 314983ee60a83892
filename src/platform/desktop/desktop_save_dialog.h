#pragma once

#include "platform/common/disk.h"
#include "platform/common/folder_save_dialog.h"
#include "platform/desktop/child_process.h"

namespace ladle {

/// Asks where to save through the desktop's own dialog. Where none is installed, or it fails, the folder is used.
class DesktopSaveDialog final : public FolderSaveDialog {
 public:
  using FolderSaveDialog::FolderSaveDialog;
  ~DesktopSaveDialog() override;

  void save(std::string suggestedName, std::string bytes, Handler done = {}) override;
  void pump() override;

 private:
  struct Question {
    ChildProcess dialog;
    std::string suggestedName;
    std::string bytes;
    Handler done;
  };

  std::filesystem::path answerFile();
  void conclude(Question question, int status);

  std::optional<TemporaryFolder> scratch_;
  std::optional<Question> question_;
};

}  // namespace ladle
