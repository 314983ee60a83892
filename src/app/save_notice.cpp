/*
 * Shows a short notice on the overlay after a picture is saved or fails to save, and nothing when
 * the player cancels.
 */
#include "app/save_notice.h"

#include "display/clip.h"
#include "display/runtime.h"
#include "platform/save_dialog.h"

namespace ladle {

void showSaveNotices(Runtime& game) {
  game.platform().saveDialog().observe(game.overlay().hooks().guard([&game](SaveOutcome outcome) {
    if (outcome == SaveOutcome::Cancelled) return;
    Clip& notice = game.overlay().add(createSymbol(outcome == SaveOutcome::Saved ? "app/saved" : "app/not_saved"));
    notice.makeIntangible();
    // The notice removes itself at its last frame, so finished notices do not pile up.
    notice.at(notice.totalFrames(), [&notice] { notice.remove(); });
  }));
}

}  // namespace ladle
