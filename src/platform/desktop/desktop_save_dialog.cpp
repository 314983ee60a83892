/*
 * Asks for a path by running zenity or kdialog as a child process, so the game goes on while the
 * player chooses. Saving starts the child and keeps the picture in question_; pump notices the
 * child's exit, and conclude reads the path from the answer file and writes the bytes there.
 */
#include "platform/desktop/desktop_save_dialog.h"

namespace ladle {

// Both dialogs exit with 1 when the player cancels.
constexpr int kStatusCancelled = 1;

DesktopSaveDialog::~DesktopSaveDialog() {
  if (question_) question_->dialog.terminate();
}

std::filesystem::path DesktopSaveDialog::answerFile() {
  if (!scratch_) scratch_.emplace();
  return scratch_->path() / "answer";
}

void DesktopSaveDialog::save(std::string suggestedName, std::string bytes, Handler done) {
  // One question at a time: a second save is cancelled, and the open dialog keeps its picture.
  if (question_) return finish(SaveOutcome::Cancelled, std::move(done));

  const std::string proposal = std::filesystem::absolute(freePath(folder(), suggestedName));
  std::optional<ChildProcess> dialog;
  try {
    dialog = ChildProcess::start(
        {"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=" + proposal}, answerFile());
    if (!dialog) dialog = ChildProcess::start({"kdialog", "--getsavefilename", proposal}, answerFile());
  } catch (const std::filesystem::filesystem_error&) {
    // With nowhere to put the dialog's answer, the picture is saved without asking.
  }
  if (!dialog) return FolderSaveDialog::save(std::move(suggestedName), std::move(bytes), std::move(done));
  question_ = Question{*dialog, std::move(suggestedName), std::move(bytes), std::move(done)};
}

void DesktopSaveDialog::pump() {
  if (const auto status = question_ ? question_->dialog.exitStatus() : std::nullopt) {
    // Emptied before the outcome is delivered, so that a handler may save again.
    conclude(*std::exchange(question_, std::nullopt), *status);
  }
  FolderSaveDialog::pump();
}

void DesktopSaveDialog::conclude(Question question, int status) {
  if (status == kStatusCancelled) return finish(SaveOutcome::Cancelled, std::move(question.done));
  std::string chosen = readFile(answerFile()).value_or("");
  // The dialog ends its answer with a newline, which is not part of the name.
  if (chosen.ends_with('\n')) chosen.pop_back();
  // Any other failure, or an empty answer, must not lose the picture, so it gets a free name in
  // the folder.
  if (status != 0 || chosen.empty()) chosen = freePath(folder(), question.suggestedName);
  write(chosen, question.bytes, std::move(question.done));
}

}  // namespace ladle
