/*
 * Reads the command line, builds the desktop platform and the game on it, and runs the game until
 * the platform returns. The options must be complete before the platform is built, as they are
 * moved into it. The platform is declared before the application, so it is destroyed after it. An
 * exception from any of these steps has its message printed and makes the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "app/application.h"
#include "app/reference_moment.h"
#include "app/sensor_control.h"
#include "platform/common/descriptor.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/system.h"

int main(int argc, char** argv) try {
  using namespace ladle;

  // The default folder is set before parsing, so it stays unless --data replaces it.
  DesktopOptions options{.dataFolder = defaultDataFolder()};
  std::filesystem::path settingsFile;
  bool moment = false;
  CLI::App command("Little Ladle: a cooking game for children", "little-ladle");
  command.add_flag("--windowed", options.windowed, "Play in a window instead of the full screen");
  command.add_option("--data", options.dataFolder, "Where progress and caches are kept")->type_name("DIR");
  command.add_option("--settings", settingsFile, "A JSON file of settings")->type_name("FILE");
  command.add_flag("--moment", moment, "Show the kitchen's reference moment instead of the game");
  command.add_flag("--verbose", options.verbose, "Log what the game is doing");
  command.set_version_flag("--version", "Little Ladle " + describeApplication().applicationVersion);
  // This macro returns from main itself on a parse error, and also after --help or --version, so
  // no window opens then.
  CLI11_PARSE(command, argc, argv);
  if (!settingsFile.empty()) options.settings = loadSettings(settingsFile);

  std::signal(SIGPIPE, SIG_IGN);  // a server that hangs up must not end the game
  DesktopPlatform desktop(std::move(options));
  Application application(desktop, moment ? kReferenceMomentSymbol : "");
  application.overlay().make<SensorControl>(desktop.virtualSensor(),
                                            [&](Movement movement) { return desktop.hasRealSensor(movement); });
  desktop.run(application);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "little-ladle: " << error.what() << '\n';
  return 1;
}
