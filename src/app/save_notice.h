#pragma once

namespace ladle {

class Runtime;

/// From now on the player is shown, without words, whether a picture was saved.
void showSaveNotices(Runtime& game);

}  // namespace ladle
