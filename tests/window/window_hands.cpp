/*
 * Plays the game in its real window by sending mouse and key events through XTest. Finger calls
 * move the pointer and work the left button, while readings and pinches become presses on the
 * overlay's controls. There is one mouse for both, so `held_` records which control is down, and
 * it is let go before a finger presses elsewhere. Leaving the game is played by moving the input
 * focus to another window and back.
 */
#include "window/window_hands.h"

#include <cmath>
#include <stdexcept>

#include "display/runtime.h"

// Last, for the macros they define.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace ladle {
namespace {

constexpr double kTipped = 0.2;  ///< g sideways that the controls are held for
constexpr double kShaken = 0.2;  ///< g upright, below which the device is being shaken
constexpr unsigned kLeftButton = 1;
constexpr int kAwayFrames = 30;  ///< how long the player stays in the other program
constexpr const char* kGameTitle = "Little Ladle";

/// The game's top-level window, found by its title.
::Window gameWindow(Display* display) {
  ::Window root = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  // Only the root's direct children are searched, so the game's window must be one of them.
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  ::Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    // Xlib allocates the name, so it is copied nowhere and freed right after the comparison.
    if (XFetchName(display, children[i], &name) && name) {
      if (std::string_view(name) == kGameTitle) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

/// The overlay's picture control of that name, wherever it lies.
const Node* control(const Node& node, std::string_view name) {
  if (node.name() == name) return &node;
  for (const auto& child : node.children()) {
    if (const Node* found = control(*child, name)) return found;
  }
  return nullptr;
}

Display* openDisplay() {
  // A null name makes Xlib use the DISPLAY environment variable.
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw std::runtime_error("no X display to play on");
  return display;
}

}  // namespace

WindowHands::WindowHands(DesktopPlatform& desktop, Program& game)
    : desktop_(desktop), game_(game), display_(openDisplay(), XCloseDisplay) {}

void WindowHands::moveMouse(Point point) {
  // The stage is stretched over the window's area on the screen, so the stage's middle lands at
  // the window's middle whatever its size. The area is asked for on each move, so a moved window
  // is followed.
  const SDL_Rect window = desktop_.screenArea();
  const double x = window.x + point.x * window.w / kStageWidth;
  const double y = window.y + point.y * window.h / kStageHeight;
  XTestFakeMotionEvent(display_.get(), -1, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                       CurrentTime);
  // Without the flush the event could stay in Xlib's buffer while the game runs on.
  XFlush(display_.get());
}

void WindowHands::button(bool down) {
  XTestFakeButtonEvent(display_.get(), kLeftButton, down ? True : False, CurrentTime);
  XFlush(display_.get());
}

// Any held control is let go first. The tick between the move and the button lets a frame pass
// with the pointer already in place.
void WindowHands::press(Point point) {
  hold(std::nullopt);
  moveMouse(point);
  tick();
  button(true);
}

void WindowHands::move(Point point) { moveMouse(point); }

void WindowHands::release(Point point) {
  moveMouse(point);
  button(false);
}

void WindowHands::accel(Reading reading) {
  // Shaking is tested first, so a reading of 0.9 sideways and -0.9 upright is a shake and not a
  // tilt. A full lean of 0.85 leaves about 0.53 upright, well above the limit, and so counts as a
  // tilt.
  if (reading.y < kShaken) return hold("shake");
  if (reading.x > kTipped) return hold("left");
  if (reading.x < -kTipped) return hold("right");
  hold(std::nullopt);
}

void WindowHands::pinch(double factor) {
  // A factor below 1 clicks the control: it is pressed and let go within this call. Any other
  // factor only lets go of what was held.
  if (factor < 1) hold("pinch");
  hold(std::nullopt);
}

void WindowHands::pressEscape() {
  const KeyCode escape = XKeysymToKeycode(display_.get(), XK_Escape);
  XTestFakeKeyEvent(display_.get(), escape, True, CurrentTime);
  XTestFakeKeyEvent(display_.get(), escape, False, CurrentTime);
  XFlush(display_.get());
}

void WindowHands::focus(unsigned long window) {
  XSetInputFocus(display_.get(), window, RevertToPointerRoot, CurrentTime);
  // Waits until the X server has handled the request, so the focus has been dealt with before the
  // game runs its next frames.
  XSync(display_.get(), False);
}

void WindowHands::leaveAndReturn() {
  Display* display = display_.get();
  const ::Window game = gameWindow(display);
  if (!game) throw std::runtime_error("the game's window is not on the screen");
  focus(game);
  desktop_.runFrames(game_, 2);
  const ::Window away = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  // X refuses the focus to a window that is not viewable, so the small window is mapped, and the
  // request synced, before it is focused.
  XMapWindow(display, away);
  XSync(display, False);
  focus(away);
  desktop_.runFrames(game_, kAwayFrames);
  focus(game);
  desktop_.runFrames(game_, 2);
  XDestroyWindow(display, away);
  XSync(display, False);
}

void WindowHands::hold(std::optional<std::string_view> control) {
  // Repeating the same control keeps the button down, so a tilt reported on each frame is one long
  // press.
  if (control == held_) return;
  if (held_) button(false);
  // Must come before `press`, which itself calls `hold` with nothing; with `held_` empty that call
  // returns at once.
  held_.reset();
  if (!control) return;
  const Node* picture = ladle::control(runtime().overlay(), *control);
  // With the control missing or hidden nothing is pressed and `held_` stays empty, so the next
  // reading tries again.
  if (!picture || !picture->visible()) return;
  press(picture->toStage({}));
  held_ = control;
}

}  // namespace ladle
