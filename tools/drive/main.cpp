/*
 * Runs the game without a window for a person or program that sends commands on standard input and
 * reads replies on standard output. The options are settled first, since the platform is built
 * from them, then the application, runner and driver, each on top of the one before. The end of
 * input ends the loop, and the runner is then told to exit.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "app/application.h"
#include "app/reference_moment.h"
#include "driver.h"

int main(int argc, char** argv) try {
  using namespace ladle;
  constexpr int kLongestSide = 8192;

  HeadlessOptions options;
  std::filesystem::path settingsFile;
  bool moment = false;
  // Starts from the default size, which therefore stands when no screen is given.
  std::vector<int> screen{options.screenWidth, options.screenHeight};
  CLI::App command("Little Ladle without a window: one command a line in, one line of JSON out", "drive");
  command.add_option("--data", options.dataFolder, "The data folder; a temporary one by default")->type_name("DIR");
  command.add_option("--settings", settingsFile, "A JSON file of settings")->type_name("FILE");
  command.add_option("--seed", options.seed, "The seed of all chance");
  command.add_option("--language", options.language, "The device's language")->type_name("CODE");
  command.add_option("--screen", screen, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(1, kLongestSide));
  command.add_flag("--moment", moment, "Show the kitchen's reference moment instead of the game");
  CLI11_PARSE(command, argc, argv);
  if (!settingsFile.empty()) options.settings = loadSettings(settingsFile);
  options.screenWidth = screen[0];
  options.screenHeight = screen[1];

  // Writing to a closed pipe then fails as an ordinary stream error instead of killing the
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  HeadlessPlatform headless(std::move(options));
  Application application(headless, moment ? kReferenceMomentSymbol : "");
  HeadlessRunner runner(headless, application);
  Driver driver(runner);
  // Each reply is flushed at once, as a caller may wait for it before sending the next command.
  for (std::string line; std::getline(std::cin, line);) std::cout << driver.answer(line) << std::endl;
  runner.exit();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
