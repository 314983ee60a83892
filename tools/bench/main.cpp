#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "app/application.h"
#include "app/reference_moment.h"
#include "frame_timer.h"
#include "support/player.h"

namespace ladle {
namespace {

// A play ends when the game has shown no hint for this long, or at the latest after the longest play.
constexpr int kIdleFrames = 12 * kFramesPerSecond;
constexpr long kLongestPlayFrames = 20L * 60 * kFramesPerSecond;

/// Plays a symbol, or the whole game, as a child would, timing every frame with its drawing.
FrameTimer play(const HeadlessOptions& options, const std::string& shown) {
  FrameTimer timer;
  HeadlessPlatform headless(options);
  Application application(headless, shown);
  HeadlessRunner runner(headless, application);
  Player player(runner);
  long frames = 0;
  long lastHintFrame = 0;
  player.onFrame = [&] {
    timer.endFrame(runner.screen());
    ++frames;
    if (Player::hint()) lastHintFrame = frames;
  };
  player.onHint = [&](const Clip& hint) { std::cerr << "bench: frame " << frames << ", " << hint.symbol() << '\n'; };
  try {
    player.playUntil([&] { return frames - lastHintFrame > kIdleFrames || frames > kLongestPlayFrames; });
  } catch (const std::exception& end) {
    std::cerr << "bench: the play ends: " << end.what() << '\n';
  }
  for (const auto& fault : headless.log().faults) std::cerr << "bench: " << fault << '\n';
  std::cerr << "bench: " << (shown.empty() ? "the game" : shown) << ": " << timer.figures() << '\n';
  return timer;
}

}  // namespace
}  // namespace ladle

int main(int argc, char** argv) try {
  using namespace ladle;
  constexpr int kLongestSide = 8192;

  HeadlessOptions options;
  std::vector<int> screen{options.screenWidth, options.screenHeight};
  CLI::App command("Plays Little Ladle with drawing on; the last line gives the frame times as JSON", "bench");
  command.add_option("--screen", screen, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(1, kLongestSide));
  command.add_option("--seed", options.seed, "The seed of all chance");
  CLI11_PARSE(command, argc, argv);
  options.screenWidth = screen[0];
  options.screenHeight = screen[1];

  std::signal(SIGPIPE, SIG_IGN);
  FrameTimer all;
  for (const std::string shown : {"", kReferenceMomentSymbol}) all.add(play(options, shown));
  std::cout << all.figures() << std::endl;
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
