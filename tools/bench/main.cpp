#include <CLI/CLI.hpp>
#include <csignal>
#include <functional>
#include <iostream>

#include "app/application.h"
#include "app/reference_moment.h"
#include "frame_timer.h"
#include "support/player.h"
#include "support/skill_steps.h"

namespace ladle {
namespace {

// A play ends when the game has shown no hint for this long, or at the latest after the longest play. The frames
// spent waiting after the last hint are the bench's own, and are not counted.
constexpr int kIdleFrames = 12 * kFramesPerSecond;
constexpr long kLongestPlayFrames = 20L * 60 * kFramesPerSecond;
// Copying one hint for longer than this gets nowhere: a card that is still locked, a step not built yet.
constexpr int kPatienceFrames = 20 * kFramesPerSecond;
constexpr int kLookAtMenuFrames = 20;
constexpr int kMostScrolls = 8;
constexpr int kWatchMomentFrames = 10 * kFramesPerSecond;  // the flour pours on after the egg has gone in
constexpr double kScrollFrom = 900;                        // stage units across
constexpr double kScrollTo = 500;

constexpr std::string_view kMenuPath = "main.stepMC";

/// A card of the menu, wherever on it: dishes on the strip, the ice cream and the bonus treats beside it.
Clip* findCard(int number) {
  const std::function<Clip*(const Node&)> search = [&](const Node& node) -> Clip* {
    for (const auto& child : node.children()) {
      const std::string& name = child->name();
      if (name == "p" + std::to_string(number) || name == "btn" + std::to_string(number)) {
        return dynamic_cast<Clip*>(child.get());
      }
      if (Clip* found = search(*child)) return found;
    }
    return nullptr;
  };
  const Clip* menu = Player::find(kMenuPath);
  return menu ? search(*menu) : nullptr;
}

/// What the screen shows: the symbols of the host clip's scene and of its own step, which name the scene.
std::string sceneShown() {
  std::string shown;
  for (std::string_view path : {"main.stepMC", "main.stepMC.stepMC"}) {
    if (const Clip* clip = Player::find(path)) {
      if (!shown.empty()) shown += " > ";
      shown += std::string(clip->symbol()) + " frame " + std::to_string(clip->currentFrame());
    }
  }
  return shown.empty() ? "the preloader" : shown;
}

/// One game on a headless machine, played as a child would, with every frame drawn and timed.
class Play {
 public:
  /// Frames longer than `slowMillis` are told, with the scene they were drawn in; 0 tells none.
  Play(const HeadlessOptions& options, const std::string& shown, double slowMillis = 0)
      : headless_(options), application_(headless_, shown), runner_(headless_, application_), player_(runner_) {
    player_.onFrame = [this, slowMillis] {
      timer_.endFrame(runner_.screen());
      if (slowMillis > 0 && timer_.lastMillis() > slowMillis) {
        std::cerr << "bench: frame " << timer_.frames() << " took " << timer_.lastMillis() << " ms, in " << sceneShown()
                  << '\n';
      }
      // Patience is counted from the frame a hint first shows, not from when the player has looked at it, so that
      // a long wait without a hint before it is not held against it.
      Clip* hint = Player::hint();
      if (hint) counted_ = timer_.frames();
      if (hint != hintShown_.get()) {
        hintShown_ = hint;
        hintSince_ = timer_.frames();
      }
    };
    // The bonus games' steps of skill are played as a child plays them once their hint has shown the way; the
    // frames they take count as played.
    player_.ownWay = [this] {
      if (!skill::playStepOfSkill(player_)) return false;
      counted_ = timer_.frames();
      return true;
    };
    player_.onHint = [this](const Clip& hint) {
      std::cerr << "bench: frame " << timer_.frames() << ", " << hint.symbol() << '\n';
    };
  }

  /// Copies hints until the game shows none for a while, or the hint after the meal has led back to the menu. The
  /// frames since the last hint are not counted.
  void copyHints() {
    bool leftTheMenu = false;
    playUntil([&] {
      const std::size_t frames = timer_.frames();
      const bool stuck = Player::hint() && frames - hintSince_ > kPatienceFrames;
      if (stuck) std::cerr << "bench: the hint '" << Player::hint()->symbol() << "' leads nowhere\n";
      // The menu is known by the host's screen, not by a card's name, which a scene may use too; and the test is
      // cheap, since it runs between timed frames.
      const Clip* shown = Player::find(kMenuPath);
      const bool onTheMenu = shown && shown->symbol() == menuSymbol_;
      const bool backOnTheMenu = leftTheMenu && onTheMenu;
      leftTheMenu = leftTheMenu || !onTheMenu;
      return stuck || backOnTheMenu || frames - counted_ > kIdleFrames || frames > kLongestPlayFrames;
    });
  }

  /// Plays from the title to the menu and picks a card there. False when there is no such card. The way to the menu
  /// is counted only in the first game: a player sees the preloader and the title once.
  bool choose(int number, bool countTheWay) {
    playUntil([&] { return findCard(1) || timer_.frames() > kLongestPlayFrames; });
    if (const Clip* menu = Player::find(kMenuPath)) menuSymbol_ = menu->symbol();
    if (!countTheWay) {
      timer_ = FrameTimer();
      counted_ = hintSince_ = 0;
    }
    player_.wait(kLookAtMenuFrames);
    for (int scroll = 0; scroll < kMostScrolls && findCard(number); ++scroll) {
      const Rect card = findCard(number)->stageBounds();
      if (card.x >= 0 && card.right() <= kStageWidth) {
        player_.tap(Player::pointOn(*findCard(number)));
        return true;
      }
      // The menu is a strip that scrolls: drag it until the card is wholly on the screen.
      const double y = card.y + card.height / 2;
      const bool onTheRight = card.x > 0;
      player_.drag({onTheRight ? kScrollFrom : kScrollTo, y}, {onTheRight ? kScrollTo : kScrollFrom, y});
      player_.wait(kLookAtMenuFrames);
    }
    return false;
  }

  /// Looks on for a while, counting the frames.
  void watch(int frames) {
    player_.wait(frames);
    counted_ = timer_.frames();
  }

  FrameTimer finish(const std::string& title) {
    timer_.keepFirst(counted_);
    for (const auto& fault : headless_.log().faults) std::cerr << "bench: " << fault << '\n';
    std::cerr << "bench: " << title << ": " << timer_.figures() << '\n';
    return timer_;
  }

 private:
  void playUntil(const Player::Goal& goal) {
    try {
      player_.playUntil(goal);
    } catch (const std::exception& end) {
      std::cerr << "bench: the play ends: " << end.what() << '\n';
    }
  }

  HeadlessPlatform headless_;
  Application application_;
  HeadlessRunner runner_;
  Player player_;
  FrameTimer timer_;
  std::size_t counted_ = 0;    ///< frames that count: up to the last hint, or the end of a watch
  Ref<Clip> hintShown_;        ///< the hint on the screen now
  std::size_t hintSince_ = 0;  ///< the frame on which it appeared
  std::string menuSymbol_;     ///< the host's screen that shows the menu
};

}  // namespace
}  // namespace ladle

int main(int argc, char** argv) try {
  using namespace ladle;
  constexpr int kLongestSide = 8192;

  // As in a window, where a new screen's drawings are rasterised while the last frame is still shown.
  HeadlessOptions options{.rasteriseInBackground = true};
  std::vector<int> screen{options.screenWidth, options.screenHeight};
  CLI::App command("Plays Little Ladle with drawing on; the last line gives the frame times as JSON", "bench");
  command.add_option("--screen", screen, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(1, kLongestSide));
  command.add_option("--seed", options.seed, "The seed of all chance");
  double slowMillis = 0;
  command.add_option("--slow", slowMillis, "Tells each frame longer than this many milliseconds, with its scene");
  int rounds = 1;
  command.add_option("--rounds", rounds, "Plays everything this many times, telling the peak memory after each")
      ->check(CLI::PositiveNumber);
  int only = 0;
  command.add_option("--card", only, "Plays only this card of the menu, for a profile of it")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(command, argc, argv);
  options.screenWidth = screen[0];
  options.screenHeight = screen[1];

  std::signal(SIGPIPE, SIG_IGN);
  FrameTimer all;
  for (int round = 1; round <= rounds; ++round) {
    // Every card on the menu, each in a game of its own, played as far as it goes; then the reference moment.
    for (int card = only > 0 ? only : 1; only == 0 || card == only; ++card) {
      Play play(options, "", slowMillis);
      if (!play.choose(card, card == 1)) {
        std::cerr << "bench: the menu has no card " << card << '\n';
        break;
      }
      play.copyHints();
      all.add(play.finish("card " + std::to_string(card)));
    }
    if (only > 0) continue;
    Play moment(options, kReferenceMomentSymbol, slowMillis);
    moment.copyHints();
    moment.watch(kWatchMomentFrames);
    all.add(moment.finish(kReferenceMomentSymbol));
    std::cerr << "bench: round " << round << ", peak " << peakMebibytes() << " MiB, now " << residentMebibytes()
              << " MiB, allocated " << allocatedMebibytes() << " MiB\n";
  }
  std::cout << all.figures() << std::endl;
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
