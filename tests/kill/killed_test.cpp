#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "localization/localization_gametitle.h"
#include "platform/common/disk.h"
#include "support/on_display.h"

extern char** environ;

namespace ladle {
namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

/// What the game has had time to write down.
constexpr Millis kKeptAfter{1000};
constexpr const char* kPicked = "fr";

/// The killable game, running on a data folder, with what it said and when.
class Game {
 public:
  Game(const std::filesystem::path& data, unsigned seed) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string folder = data.string(), seedText = std::to_string(seed);
    std::vector<char*> arguments{const_cast<char*>(LADLE_KILLABLE_GAME), const_cast<char*>(folder.c_str()),
                                 const_cast<char*>(kPicked), const_cast<char*>(seedText.c_str()), nullptr};
    const int failed = posix_spawn(&pid_, LADLE_KILLABLE_GAME, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output_ = out[0];
    if (failed) throw std::runtime_error("the killable game does not start");
  }
  ~Game() {
    if (pid_) kill();
    close(output_);
  }

  /// Listens to the game for that long, noting when each line came.
  void listen(Millis time) {
    const auto until = Clock::now() + time;
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
      pollfd ready{output_, POLLIN, 0};
      const auto left = std::chrono::duration_cast<Millis>(until - now).count();
      if (poll(&ready, 1, static_cast<int>(left)) <= 0 || !(ready.revents & POLLIN)) continue;
      if (!take(Clock::now())) return;
    }
  }

  /// Kills it, and tells whether it was still playing. What it said and was not yet heard was said before.
  bool kill() {
    killedAt_ = Clock::now();
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    while (take(killedAt_)) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  /// Reads what the game has said since, noting it as said `when`; false once it has nothing more to say.
  bool take(Clock::time_point when) {
    char buffer[256];
    const ssize_t got = read(output_, buffer, sizeof buffer);
    if (got <= 0) return false;
    for (char c : std::string_view(buffer, static_cast<std::size_t>(got))) {
      if (c != '\n') {
        partial_ += c;
        continue;
      }
      said_.push_back({when, std::exchange(partial_, {})});
    }
    return true;
  }

  /// The languages that the game may have kept: the last one said a second before it was killed, or any said since.
  std::set<std::string> languagesItMayHaveKept() const {
    std::set<std::string> languages;
    for (const auto& [when, what] : said_) {
      if (when <= killedAt_ - kKeptAfter) languages = {what};
      if (when > killedAt_ - kKeptAfter) languages.insert(what);
    }
    return languages;
  }

 private:
  pid_t pid_ = 0;
  int output_ = -1;
  std::string partial_;
  std::vector<std::pair<Clock::time_point, std::string>> said_;
  Clock::time_point killedAt_;
};

// Killed at any moment, the game leaves every file it keeps readable, and what it knew a second before is kept: here
// the language picked on the title, and whatever a child changes while playing at random.
TEST(Killed, AtAnyMomentLeavesItsFilesReadableAndKeepsWhatItKnewASecondBefore) {
  const int killedAfter[] = {250, 900, 1600, 2300, 3100, 4200};  // milliseconds from the start
  bool picked = false;
  for (unsigned seed = 0; seed < std::size(killedAfter); ++seed) {
    const TemporaryFolder data;
    std::set<std::string> languages;
    {
      Game game(data.path(), seed);
      game.listen(Millis(killedAfter[seed]));
      ASSERT_TRUE(game.kill()) << "the game ended before it was killed, seed " << seed;
      languages = game.languagesItMayHaveKept();
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream file(entry.path());
      EXPECT_TRUE(nlohmann::json::parse(file, nullptr, false).is_object()) << entry.path() << ", seed " << seed;
    }
    OnDisplay again({.dataFolder = data.path()});
    EXPECT_FALSE(again.machine.log().contains("damaged")) << "seed " << seed;
    picked |= languages.contains(kPicked);
    if (!languages.empty()) {
      EXPECT_TRUE(languages.contains(LocalizationGAMETITLE::root().language().iconLabel))
          << "seed " << seed << ": " << LocalizationGAMETITLE::root().language().iconLabel;
    }
  }
  EXPECT_TRUE(picked) << "the language picked was never kept";
}

}  // namespace
}  // namespace ladle
