/*
 * Builds the desktop's services from one set of options and drives a program through them in a
 * loop. A turn of the loop runs a frame if one is due, then waits in SDL for events until the next
 * one, and passes what arrives to the window, the activation state or the input. Within a frame
 * the network, save dialog and input deliver first, then the program ticks and is drawn, and the
 * stores get their turn last. The stores are also flushed after the program's deactivation and
 * exit hooks, so that what it stores there is included.
 */
#include "platform/desktop/desktop_platform.h"

#include <random>

#include "platform/asset_folder.h"
#include "platform/common/descriptor.h"
#include "platform/desktop/system.h"

namespace ladle {
namespace {

// A fraction, since whole milliseconds would drift: at 60 frames a second, 16 instead of 16.67.
constexpr double kFrameMillis = 1000.0 / kFramesPerSecond;
constexpr Millis kLinkCheckInterval = 2000;
constexpr int kWaitingMoveMillis = 4;

DeviceInfo describe(const Window& window) {
  DeviceInfo info = describeApplication();
  info.language = systemLanguage();
  info.screenWidth = window.pixels().x;
  info.screenHeight = window.pixels().y;
  return info;
}

}  // namespace

// Members are built in the order the class declares them. The options come first because later
// members read them, and the window must exist before its size can go into the device info. The
// speaker, declared after the window, is destroyed before the window shuts SDL down.
DesktopPlatform::DesktopPlatform(DesktopOptions options)
    : options_(std::move(options)),
      assetFolder_(defaultAssetFolder()),
      chance_(std::random_device()()),
      log_(options_.verbose),
      window_(options_.windowed),
      input_(window_, clock_, log_, sensor_),
      mixer_(assetFolder_, log_),
      speaker_(mixer_, log_),
      device_(describe(window_)),
      stores_(options_.dataFolder / "stores", clock_, log_),
      files_(options_.dataFolder, log_),
      saveDialog_(picturesFolder(options_.dataFolder / "pictures"), log_),
      network_(options_.settings) {
  network_.setLinkUp(hasLink(settings()));
  nextFrame_ = static_cast<double>(clock_.now());
}

void DesktopPlatform::run(Program& program) {
  while (!device_.exitRequested()) pump(program);
  log_.note("[Desktop] exiting");
  program.onExiting();
  stores_.flushAll();
}

void DesktopPlatform::runFrames(Program& program, int frames) {
  // A turn that handled events without running a frame does not count.
  for (int ran = 0; ran < frames && !device_.exitRequested();) ran += pump(program) ? 1 : 0;
}

bool DesktopPlatform::pump(Program& program) {
  const auto now = static_cast<double>(clock_.now());
  const bool framed = now >= nextFrame_;
  // With 20 ms frames, a frame due at 100 but reached at 105 leaves the next at 120; reached at
  // 150, it makes the next due at 150.
  if (framed) {
    // Lost time is not made up for: a slow machine plays slowly rather than in jumps.
    nextFrame_ = std::max(nextFrame_ + kFrameMillis, now);
    frame(program);
  }
  // The clock is read again because the frame took time. The lower bound matters when the frame
  // overran: SDL takes a negative timeout as a wait without end.
  int wait = std::max(static_cast<int>(nextFrame_ - static_cast<double>(clock_.now())), 1);
  // A held-back move needs an early wake-up, as no further event may come to send it.
  if (input_.moveWaiting()) wait = std::min(wait, kWaitingMoveMillis);
  SDL_Event event;
  // The first call may sleep; the later ones just empty the queue, until an exit is requested.
  for (bool more = SDL_WaitEventTimeout(&event, wait); more && !device_.exitRequested(); more = SDL_PollEvent(&event)) {
    handle(event, program);
  }
  input_.pumpMove(program);
  return framed;
}

void DesktopPlatform::handle(const SDL_Event& event, Program& program) {
  if (event.type == SDL_QUIT) return device_.exit();
  if (event.type != SDL_WINDOWEVENT) return input_.handle(event, program);
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return setActive(true, program);
    case SDL_WINDOWEVENT_FOCUS_LOST: return setActive(false, program);
    case SDL_WINDOWEVENT_LEAVE: return input_.leave(program);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return window_.expose();
  }
}

void DesktopPlatform::setActive(bool active, Program& program) {
  // Repeated focus events stop here. As active_ starts out true, so does the first gain of focus.
  if (std::exchange(active_, active) == active) return;
  log_.note(active ? "[Desktop] activated" : "[Desktop] deactivated");
  if (active) return program.onActivate();
  sensor_.releaseAll();
  program.onDeactivate();
  stores_.flushAll();
}

void DesktopPlatform::frame(Program& program) {
  // Without a named server the links are not looked at again after the constructor.
  if (settings().namesServer() && clock_.now() >= nextLinkCheck_) {
    nextLinkCheck_ = clock_.now() + kLinkCheckInterval;
    if (network_.setLinkUp(hasLink(settings()))) program.onNetworkChange();
  }
  network_.pump();
  saveDialog_.pump();
  speaker_.advanceFrame();
  input_.sendReading(program);
  program.tick();
  window_.present(program);
  stores_.pump();
}

}  // namespace ladle
