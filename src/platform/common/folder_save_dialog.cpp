/*
 * Writes the file at once but queues the outcome, so that it is delivered from `pump` and not from
 * inside `save`.
 */
#include "platform/common/folder_save_dialog.h"

#include "platform/common/disk.h"

namespace ladle {

void FolderSaveDialog::save(std::string suggestedName, std::string bytes, Handler done) {
  write(freePath(folder_, suggestedName), bytes, std::move(done));
}

void FolderSaveDialog::write(const std::filesystem::path& file, std::string_view bytes, Handler done) {
  if (const std::error_code error = writeFileAtomically(file, bytes)) {
    log_.warn("[Save] cannot write " + file.string() + ": " + error.message());
    return finish(SaveOutcome::Failed, std::move(done));
  }
  log_.note("[Save] wrote " + file.string());
  saved.push_back(file);
  finish(SaveOutcome::Saved, std::move(done));
}

void FolderSaveDialog::pump() {
  // The queue is emptied before reporting, so an outcome added meanwhile waits for the next pump
  // and does not disturb this loop.
  for (const auto& [outcome, done] : std::exchange(outcomes_, {})) report(outcome, done);
}

}  // namespace ladle
