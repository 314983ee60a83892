/*
 * Checks the event bus, the controller that moves a holder clip from step to step, and the units
 * each main step counts. In the controller tests SmallGame takes requests over the bus named
 * small; the controller moves the holder, and the test reads back the step shown and the level in
 * the store. The games made in one test share that store, so what one saves the next finds.
 */
#include "framework/bus.h"
#include "framework/game_main_controller.h"
#include "platform/stores.h"
#include "steps/main_steps.h"
#include "support/on_display.h"

namespace ladle {
namespace {

using Saving = StepRules::Saving;

TEST(Bus, DeliversInOrderOnceEachWithNestedSendsFirst) {
  OnDisplay display;
  auto& bus = API::eventListener();
  Hooks owner;
  std::string heard;
  const auto first = [&](const BusEvent&) {
    heard += "1";
    bus.send("inner");
  };
  bus.add("outer", owner, first);
  // Adding the same callback again for the same owner changes nothing, or 1i would be heard twice.
  bus.add("outer", owner, first);
  bus.add("outer", owner, [&](const BusEvent& event) { heard += event.data == 0 ? "2" : "?"; });
  bus.add("inner", owner, [&](const BusEvent&) { heard += "i"; });

  // Each game name has a bus of its own, so this reaches none of the listeners above.
  API::eventListener("another game").send("outer");
  bus.send("outer", 0);
  // Drops the listeners, so the second send of outer adds nothing.
  bus.refersh();
  bus.send("outer", 0);
  EXPECT_EQ(heard, "1i2");
}

TEST(Bus, MisuseIsLoggedAndIgnored) {
  OnDisplay display;
  auto& bus = API::eventListener();
  Hooks owner, stranger;
  int heard = 0;
  bus.add("", owner, [&](const BusEvent&) { ++heard; });
  bus.add("once", owner, [&](const BusEvent&) { ++heard; });
  bus.remove("never", owner);
  // A callback is removed only for the owner that added it: the send below still reaches it, and
  // that is the one count in heard.
  bus.remove("once", stranger);
  bus.send("once");
  bus.remove("once", owner);
  bus.send("once");
  EXPECT_EQ(heard, 1);
  for (const char* line : {"add:invalide value", "remove:has not eventType,eventType:never", "remove:has not callback",
                           "send:has not eventType:eventTypeonce"}) {
    EXPECT_TRUE(display.machine.log().contains(line)) << line;
  }
}

/// A ten-step game whose start step at once asks to resume.
struct SmallGame : IStepFactory, StepFittings {
  struct Step : IGameStep {
    void play(Clip& main) override {
      if (main.currentFrame() == 1) API::eventListener("small").send(GameType::LOAD_LAST_GAME);
    }
  };

  // The holder is declared before the controller, so it is made first and outlives it.
  explicit SmallGame(Saving saving) : controller({.saving = saving}, this) {
    controller.setGameDate(*holder, 10, "small", *this);
  }
  std::unique_ptr<IGameStep> getClassNameByStep(int) const override { return std::make_unique<Step>(); }
  void calling() override { ++calls; }
  // Sends the request and returns the step now shown. Step n lies on frame n + 1, so the holder's
  // 12 frames hold steps 0 to 11.
  int ask(std::optional<int> step) {
    API::eventListener("small").send(GameType::NEXT_GAME, step);
    return holder->currentFrame() - 1;
  }

  Owned<Clip> holder = createSymbol("holder");
  GameMainController controller;
  int calls = 0;
};

TEST(StepController, ResumesCountsAndSaves) {
  const TestAssets assets(std::map<std::string, std::string>{{"holder.yaml", "holder: {frames: 12, layers: []}"}});
  OnDisplay display(assets.options());
  Store& store = platform().stores().open("small");
  {
    store.setNumber("level", 6);
    SmallGame game(Saving::Current);
    // Step 0 plays, asks to resume and so gives way to the saved step 6, all within one send.
    EXPECT_EQ(game.ask(0), 6);
    EXPECT_EQ(game.calls, 0);
    EXPECT_EQ(game.ask({}), 7);
    EXPECT_EQ(game.calls, 1);
    EXPECT_EQ(store.number("level"), 7);
    // Reaching the last step, 10, puts the level back to 1, and the next request goes on to 2. The
    // plain number 11 is past the end and leads to step 1; only kClose leads to step 11.
    EXPECT_EQ(game.ask(10), 10);
    EXPECT_EQ(store.number("level"), 1);
    EXPECT_EQ(game.ask({}), 2);
    EXPECT_EQ(game.ask(11), 1);
    EXPECT_EQ(game.ask(GameMainController::kClose), 11);
  }
  SmallGame game(Saving::Following);
  // Here the level names the step after the one shown. Level 3 resumes step 2 and saves 3 again,
  // while 0 and 10 both lead to step 1 and save 2.
  for (const auto& [level, step] : {std::pair{0, 1}, {3, 2}, {10, 1}}) {
    store.setNumber("level", level);
    EXPECT_EQ(game.ask(GameMainController::kResume), step);
    EXPECT_EQ(store.number("level"), step + 1);
  }
}

TEST(StepController, AFirstVisitSavesNothingAndASkipFromTheFinaleStartsOver) {
  const TestAssets assets(std::map<std::string, std::string>{{"holder.yaml", "holder: {frames: 12, layers: []}"}});
  OnDisplay display(assets.options());
  Store& store = platform().stores().open("small");
  {
    SmallGame game(Saving::Current);
    EXPECT_EQ(game.ask({}), 1) << "the start step asks to resume, and nothing is saved yet";
    EXPECT_FALSE(store.has("level"));
    EXPECT_EQ(game.ask({}), 2);
    EXPECT_EQ(store.number("level"), 2);
    game.ask(10);
    game.controller.skip();
    EXPECT_EQ(game.holder->currentFrame() - 1, 2) << "the finale leaves the count at 2";
  }
  SmallGame game(Saving::Following);
  game.ask(10);
  game.controller.skip();
  EXPECT_EQ(game.holder->currentFrame() - 1, 1) << "past the finale the count starts again";
  // Unlike ask(0), which resumes at once, this request stays on the start step.
  EXPECT_EQ(game.ask(GameMainController::kStartOnly), 0);
  EXPECT_EQ(game.ask({}), 1) << "a request without a number resumes after the start step alone";
}

TEST(MainSteps, EveryStepFromTheMenuToTheMealCountsNineUnitsAndTheTitleAndTheEndNone) {
  const MainSteps factory;
  for (int step = steps::kTitle; step <= steps::kEnd; ++step) {
    const auto made = factory.getClassNameByStep(step);
    ASSERT_NE(made, nullptr) << "step " << step;
    const bool counts = step != steps::kTitle && step != steps::kEnd;
    EXPECT_EQ(made->singleTotalStep(), counts ? 9 : 0) << "step " << step;
  }
  EXPECT_EQ(factory.getClassNameByStep(steps::kEnd + 1), nullptr);
}

}  // namespace
}  // namespace ladle
