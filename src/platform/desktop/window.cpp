/*
 * Opens the SDL window and copies the program's picture into it. The program draws into screen_,
 * which outlasts the frame, and reports the rectangles it changed; present copies just those to
 * the window's surface, or everything after an exposure. SDL's video is started before the window
 * and cursor are made, and ends after they are gone.
 */
#include "platform/desktop/window.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace ladle {
namespace {

[[noreturn]] void cannotOpen() { throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError()); }

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL falls back to a driver that shows nothing.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
  // The click that brings the window to the front then also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) cannotOpen();
  // X11 takes changed rectangles directly; through OpenGL without a GPU a frame would cost 24 ms.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_StopTextInput();
}

Window::Window(bool windowed) {
  SDL_Rect size{0, 0, kStageWidth, kStageHeight};
  // If the bounds cannot be had, the stage's size stays in place.
  if (!windowed) SDL_GetDisplayBounds(0, &size);
  window_.reset(SDL_CreateWindow("Little Ladle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                 windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP));
  if (!window_) cannotOpen();
  // The picture behind the window is made with it, not in its first frame.
  screen_ = Picture(pixels().x, pixels().y);
}

SDL_Rect Window::onScreen() const {
  SDL_Rect area{};
  SDL_GetWindowPosition(window_.get(), &area.x, &area.y);
  SDL_GetWindowSize(window_.get(), &area.w, &area.h);
  return area;
}

// May differ from the window's size in its own coordinates on a scaled display, so drawing uses
// this one and the mouse the other.
SDL_Point Window::pixels() const {
  SDL_Point size;
  SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
  return size;
}

SDL_FPoint Window::toStage(int x, int y) const {
  SDL_Point size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  // Clamping to the last coordinate keeps the result below the stage's edge: in a window 1000 wide
  // on a stage 500 wide, 1200 becomes 999 and then 499.5.
  return {SDL_clamp(x, 0, size.x - 1) * float{kStageWidth} / size.x,
          SDL_clamp(y, 0, size.y - 1) * float{kStageHeight} / size.y};
}

void Window::present(Program& program) {
  if (std::exchange(showsHand_, program.showsHandCursor()) != showsHand_) {
    SDL_SetCursor(showsHand_ ? hand_.get() : SDL_GetDefaultCursor());
  }
  // Fetched anew each time, since a resize invalidates the old surface.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  // exposed_ is left as it is, so a pending full repaint waits for the next frame that has a
  // surface.
  if (!surface) return;
  if (surface->w != screen_.width || surface->h != screen_.height) screen_ = Picture(surface->w, surface->h);

  std::vector<SDL_Rect> changed;
  for (const PixelRect& rect : program.draw(screen_)) changed.push_back({rect.x, rect.y, rect.width, rect.height});
  // The program has drawn by now, so the whole picture is current. exposed_ starts out true, which
  // makes the first frame complete.
  if (std::exchange(exposed_, false)) changed = {{0, 0, screen_.width, screen_.height}};
  if (changed.empty()) return;

  // Borrows the pixels of screen_ without copying or owning them, with four bytes to a pixel in
  // each row.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> source(
      SDL_CreateRGBSurfaceWithFormatFrom(screen_.pixels.data(), screen_.width, screen_.height, 32, screen_.width * 4,
                                         SDL_PIXELFORMAT_XRGB8888),
      SDL_FreeSurface);
  // The blit converts to whatever pixel format the window has.
  for (SDL_Rect& rect : changed) SDL_BlitSurface(source.get(), &rect, surface, &rect);
  SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
}

}  // namespace ladle
