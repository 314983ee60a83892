// Plays the stuffed shells in a real window, from the title to the table, with nothing but a mouse: what to press is
// found by copying the hints on the screen, and the tilts go through the game's own picture controls. Then another
// program takes the focus and gives it back, and Back, No, Back and Yes are pressed with the keyboard and the mouse.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/application.h"
#include "app/sensor_control.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/desktop_services.h"
#include "support/player.h"
#include "window/window_hands.h"

namespace {

constexpr int kShells = 3;
constexpr int kMenuFrame = 2;
constexpr int kDecorationFrame = 9;

}  // namespace

int main() try {
  using namespace ladle;
  char folder[] = "/tmp/ladle-window-XXXXXX";
  if (!mkdtemp(folder)) throw std::runtime_error("no folder for the game's data");
  const std::filesystem::path data = folder;

  DesktopPlatform desktop({.windowed = true, .dataFolder = data});
  Application application(desktop);
  application.overlay().make<SensorControl>(desktop.virtualSensor(),
                                            [&](Movement movement) { return desktop.hasRealSensor(movement); });
  WindowHands hands(desktop, application);
  Player player(hands);

  player.playUntil([] { return Player::hostFrame() == kMenuFrame; });
  player.wait(20);
  player.tap("main.stepMC.select_mc.p" + std::to_string(kShells));
  player.playUntil([] { return Player::hostFrame() == kDecorationFrame; });
  std::cout << "The stuffed shells were cooked in a real window with the mouse alone.\n";

  // Leaving for another program and coming back covers the game with the resume panel; a tap goes on playing.
  const auto resuming = [] { return Player::sees("resume_ui"); };
  hands.leaveAndReturn();
  player.waitUntil(resuming);
  player.tap("resume_ui");
  player.waitUntil([&] { return !resuming(); });
  std::cout << "Leaving and returning showed the resume panel, and a tap went on.\n";

  // Back asks whether to leave the game: No stays, Yes ends it.
  const auto asked = [] { return Player::sees("leave_ui"); };
  hands.pressEscape();
  player.waitUntil(asked);
  player.tap("leave_ui.leaveui_no");
  player.waitUntil([&] { return !asked(); });
  hands.pressEscape();
  player.waitUntil(asked);
  player.tap("leave_ui.leaveui_yes");
  if (!dynamic_cast<DesktopDevice&>(desktop.device()).exitRequested()) throw std::runtime_error("Yes did not end it");
  std::filesystem::remove_all(data);
  std::cout << "Back, No and Yes answered in the real window.\n";
  return 0;
} catch (const std::exception& error) {
  std::cerr << "window-player: " << error.what() << '\n';
  return 1;
}
