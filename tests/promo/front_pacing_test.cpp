/*
 * Checks how often the front asks the server for an authentication or a game list, and what makes
 * it free to ask again. The fixture answers these requests itself and can hold an authentication
 * back on a future while the test goes on ticking, which makes an answer arrive late in game time.
 * Requests are answered on another thread than the test's, so the answers, the future and the
 * count are shared under one mutex. A test sets its answer or hold before the start or opening
 * that is to meet it.
 */
#include <gmock/gmock.h>

#include <future>
#include <mutex>
#include <thread>

#include "promo/orvane.h"
#include "promo_game.h"
#include "shell/game_main.h"

namespace ladle {
namespace {

using testing::SizeIs;

constexpr int kSevenSeconds = 7 * kFramesPerSecond;
constexpr int kTwoSeconds = 2 * kFramesPerSecond;

/// The server's authentication answers as a test gives them, each when the test lets it go.
struct FrontPacing : testing::Test, PromoGame {
  FrontPacing() {
    routes.add("/index.php", [this](const LoopbackServer::Call& call) -> LoopbackServer::Reply {
      const std::string route = call.fields.contains("r") ? call.fields.at("r") : "";
      if (route == "getAuth/index") {
        // The future and the body are copied under the lock and waited for outside it, so the test
        // can still call asked() or hold() while an answer is held. The body is fixed on arrival,
        // and a later answerWith does not change it. Counting comes before the wait, so held
        // requests are included.
        std::shared_future<void> wait;
        std::string body;
        {
          const std::lock_guard lock(guard);
          wait = held;
          body = authAnswer;
          ++authAsked;
        }
        // A default future is not valid and means no wait, which is how hold({}) lifts a hold.
        if (wait.valid()) wait.wait();
        return {.body = body};
      }
      if (route == "campaign/viewMoreapps") {
        const std::lock_guard lock(guard);
        return {.body = listAnswer};
      }
      return {.body = "ok"};
    });
  }
  /// The network goes for a while and comes back, which asks for a new authentication where the pacing lets it. (The
  /// change to no network asks too, and fails at once.)
  void networkComesBack() {
    runner().network(false);
    runner().tick(kSevenSeconds);
    runner().network(true);
    runner().tick();
    runner().settle();
    runner().tick();
  }
  /// Ticks without waiting for the server, so that an answer held there comes late.
  void tickWithoutWaiting(int frames) { runner().tick(frames); }
  // The sleep gives the server's thread real time to work between frames; 600 frames allow at
  // least 1.2 seconds. The goal is checked once more after the last tick.
  bool tickWithoutWaitingUntil(const std::function<bool()>& goal, int frames = 600) {
    for (int i = 0; i < frames && !goal(); ++i) {
      runner().tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return goal();
  }

  /// Holds the next authentication answers until set.
  void hold(std::shared_future<void> until) {
    const std::lock_guard lock(guard);
    held = std::move(until);
  }
  /// Authentications that reached the server, answered or not.
  int asked() {
    const std::lock_guard lock(guard);
    return authAsked;
  }
  void answerWith(std::string auth, std::string list = R"({"total": 0, "games": []})") {
    const std::lock_guard lock(guard);
    authAnswer = std::move(auth);
    listAnswer = std::move(list);
  }

 private:
  std::mutex guard;
  std::string authAnswer = R"({"success": true, "master_id": 12, "moreapps": {"total": 0, "games": []}})";
  std::string listAnswer = R"({"total": 0, "games": []})";
  std::shared_future<void> held;
  int authAsked = 0;
};

// The answer comes seven seconds of frames after the request. Once it has set the master id, two
// returns of the network must leave the count at one.
TEST_F(FrontPacing, ALateGoodAnswerStandsAndNoLaterChangeAuthenticatesAgain) {
  std::promise<void> release;
  hold(release.get_future().share());
  startAs(Who::Adult);
  ASSERT_TRUE(tickWithoutWaitingUntil([this] { return asked() == 1; }));
  tickWithoutWaiting(kSevenSeconds);
  release.set_value();
  ASSERT_TRUE(tickUntil([] { return Orvane::master_id() == 12; }, 30));
  networkComesBack();
  networkComesBack();
  EXPECT_THAT(callsTo("getAuth/index"), SizeIs(1));
}

TEST_F(FrontPacing, AnAnswerThatIsNoAnswerLeavesThePacingFreeToAskAgain) {
  for (const std::string answer : {"<html>busy</html>", R"({"success": false, "master_id": 12})"}) {
    SCOPED_TRACE(answer);
    answerWith(answer);
    std::promise<void> release;
    hold(release.get_future().share());
    startAs(Who::Adult);
    // Calls add up over both rounds, so the count starts at 0 and then at 2. Each round adds the
    // start's request and the one after the network's return; the latter meets a future already
    // released and is answered at once.
    const std::size_t before = callsTo("getAuth/index").size();
    ASSERT_TRUE(tickWithoutWaitingUntil([&] { return asked() > static_cast<int>(before); }));
    tickWithoutWaiting(kSevenSeconds);
    release.set_value();
    runner().settle();
    runner().tick();
    networkComesBack();
    EXPECT_THAT(callsTo("getAuth/index"), SizeIs(before + 2));
    hold({});
  }
}

// An authentication answered promptly blocks a repeat just for a while: new work straight
// afterwards sends nothing, and the same call seven seconds later sends a second request.
TEST_F(FrontPacing, WithinItsPauseAnAnsweredAuthenticationIsNotRepeated) {
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntilAuthenticated());
  Orvane::hndNewWork();
  runner().settle();
  runner().tick();
  EXPECT_THAT(callsTo("getAuth/index"), SizeIs(1));
  tickWithoutWaiting(kSevenSeconds);
  Orvane::hndNewWork();
  ASSERT_TRUE(tickUntil([this] { return callsTo("getAuth/index").size() == 2; }, 30));
}

TEST_F(FrontPacing, AListAnswerWithoutGamesLetsTheNextOpeningAskAgain) {
  // A failed authentication brings no list, so the list is asked for when it is opened.
  answerWith(R"({"success": false})", R"({"total": 3})");
  startAs(Who::Adult);
  ASSERT_TRUE(tickUntil([this] { return !callsTo("getAuth/index").empty(); }));
  Orvane::showMoreGamesApp(gameMain());
  EXPECT_THAT(callsTo("campaign/viewMoreapps"), SizeIs(0)) << "none in the first moments after the start";
  tickWithoutWaiting(kTwoSeconds);
  Orvane::showMoreGamesApp(gameMain());
  Orvane::showMoreGamesApp(gameMain());
  ASSERT_TRUE(tickUntil([this] { return !callsTo("campaign/viewMoreapps").empty(); }, 30));
  EXPECT_THAT(callsTo("campaign/viewMoreapps"), SizeIs(1)) << "one within its pause";
  tickWithoutWaiting(kTwoSeconds);
  Orvane::showMoreGamesApp(gameMain());
  ASSERT_TRUE(tickUntil([this] { return callsTo("campaign/viewMoreapps").size() == 2; }, 30));

  // One game in the list is enough to end the asking, where the total of 3 without games was not.
  answerWith(R"({"success": false})", R"({"total": 1, "games": [{"campaign_id": 1, "id_game": 2}]})");
  tickWithoutWaiting(kTwoSeconds);
  Orvane::showMoreGamesApp(gameMain());
  ASSERT_TRUE(tickUntil([this] { return callsTo("campaign/viewMoreapps").size() == 3; }, 30));
  runner().settle();
  runner().tick();
  tickWithoutWaiting(kTwoSeconds);
  Orvane::showMoreGamesApp(gameMain());
  // Settling first gives a wrongly sent request the chance to reach the server before the count is
  // read.
  runner().settle();
  runner().tick();
  EXPECT_THAT(callsTo("campaign/viewMoreapps"), SizeIs(3)) << "a list has come";
}

}  // namespace
}  // namespace ladle
