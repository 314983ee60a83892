#pragma once

#include <SDL.h>

#include <memory>

#include "platform/program.h"

namespace ladle {

/// The game's window, with the picture that it shows.
class Window {
 public:
  explicit Window(bool windowed);

  SDL_Point pixels() const;
  /// Its place and size on the screen.
  SDL_Rect onScreen() const;
  /// From the window's own coordinates, in which the mouse moves.
  SDL_FPoint toStage(int x, int y) const;

  /// Lets the program draw and shows what changed.
  void present(Program& program);
  /// The system has lost what was shown.
  void expose() { exposed_ = true; }

 private:
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };
  using Cursor = std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)>;

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  Cursor hand_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor};
  Picture screen_;
  bool exposed_ = true;
  bool showsHand_ = false;
};

}  // namespace ladle
