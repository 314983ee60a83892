// A game that plays on until it is killed, for the test that kills it. It picks the language it is given on the
// title, and from then on a child does whatever comes to mind, in about real time, starting the game again whenever
// it is left. Each time the game's language changes, a line says which, so that the test knows what the game knew
// when; the language picked is said as the child reaches for it, since the game may keep it before another line
// could be written.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "app/application.h"
#include "display/runtime.h"
#include "localization/localization_gametitle.h"
#include "platform/headless/headless_platform.h"
#include "support/player.h"
#include "support/random_player.h"

namespace {

constexpr int kFramesAtOnce = 3;  ///< played as fast as they go, then the same time is waited
constexpr auto kFrameTime = std::chrono::milliseconds(1000 / ladle::kFramesPerSecond);

/// The first shown node of that name, wherever it lies.
const ladle::Node* named(const ladle::Node& node, std::string_view name) {
  if (node.name() == name && node.visible()) return &node;
  for (const auto& child : node.children()) {
    if (const ladle::Node* found = named(*child, name)) return found;
  }
  return nullptr;
}

/// Says a language the game has, or may have in a moment, when it differs from the one last said.
void tell(std::string& told, const std::string& language) {
  if (language == told) return;
  told = language;
  std::cout << told << std::endl;
}

/// Says the game's language when it has changed since it was last said.
void tellLanguage(std::string& told) { tell(told, ladle::LocalizationGAMETITLE::root().language().iconLabel); }

}  // namespace

int main(int argc, char** argv) try {
  using namespace ladle;
  if (argc != 4) throw std::runtime_error("usage: killable-game DATA_FOLDER FLAG SEED");
  const HeadlessOptions options{.dataFolder = argv[1]};
  const std::string flag = argv[2];
  unsigned seed = static_cast<unsigned>(std::stoul(argv[3]));
  std::string told;

  for (bool first = true;; first = false) {
    HeadlessPlatform machine(options);
    Application game(machine, "");
    HeadlessRunner runner(machine, game);
    tellLanguage(told);
    if (first) {
      Player player(runner);
      // The picker stands on the title.
      player.playUntil([] { return named(stage(), "mcComboBox"); });
      player.tap(Player::pointOn(*named(stage(), "mcComboBox")));
      player.wait(2);
      tell(told, flag);
      player.tap(Player::pointOn(*named(stage(), flag)));
      player.wait(2);
      tellLanguage(told);
    }
    RandomPlayer child(runner, seed++);
    while (!runner.exited()) {
      const auto due = std::chrono::steady_clock::now() + kFramesAtOnce * kFrameTime;
      child.play(kFramesAtOnce);
      tellLanguage(told);
      std::this_thread::sleep_until(due);
    }
  }
} catch (const std::exception& error) {
  std::cerr << "killable-game: " << error.what() << '\n';
  return 1;
}
