#include <algorithm>
#include <string>

#include "bonus_fixture.h"
#include "platform/stores.h"
#include "shell/tip.h"

namespace ladle {
namespace {

/// A game resumed at its eating step, and the finale that follows it.
struct Meal {
  const char* game;
  int treat;
  int eating;
  const char* bite;  ///< the clip of one bite taken
};

struct BonusMenu : BonusGameTest, testing::WithParamInterface<Meal> {
  void SetUp() override { resume(GetParam().game, GetParam().treat, GetParam().eating); }

  /// The menu on the main clip, whether it is coming, resting or lifting away.
  static Clip* onScreen() {
    for (const auto& child : main().children()) {
      if (auto* clip = dynamic_cast<Clip*>(child.get()); clip && clip->symbol().starts_with("oMenu")) return clip;
    }
    return nullptr;
  }
  /// A bite still being taken.
  static bool biteStillPlays() {
    for (const auto& child : main().child("stepMC").children()) {
      const auto* clip = dynamic_cast<const Clip*>(child.get());
      if (clip && clip->symbol() == GetParam().bite && clip->isPlaying()) return true;
    }
    return false;
  }
};

TEST_P(BonusMenu, WaitsForTheLastBiteThenLiftsAwayOnNextTakingOnePress) {
  player.playUntil([] { return onScreen() != nullptr; });
  const Clip& panel = *onScreen()->find("innerMenu.menu");
  const double above = panel.y();
  int waited = 0;
  int droppedEarly = 0;
  for (; biteStillPlays() && waited < 300; ++waited) {
    if (panel.y() != above) ++droppedEarly;
    player.wait(1);
  }
  EXPECT_GT(waited, 0) << "the last bite is seen to be taken";
  EXPECT_EQ(droppedEarly, 0) << "frames on which the panel came down over a bite still being eaten";
  player.waitUntil(menuUp);

  const auto next = Player::pointOn(*menu()->find("innerMenu.menu.btnNext"));
  int lifting = 0;
  player.onFrame = [&lifting] {
    if (onScreen()) ++lifting;
  };
  player.tap(next);
  EXPECT_EQ(step(), GetParam().eating + 1);
  player.tap(next);
  player.waitUntil([] { return onScreen() == nullptr; }, 60);
  player.onFrame = nullptr;
  EXPECT_GE(lifting, 8) << "the panel goes the way it came, not in one frame";
  EXPECT_LE(lifting, 12);
  EXPECT_EQ(step(), GetParam().eating + 1) << "a second press while it goes is not taken";
}

INSTANTIATE_TEST_SUITE_P(Eating, BonusMenu,
                         testing::Values(Meal{"gantrel", 10, 10, "eaten_slice"}, Meal{"roswind", 11, 9, "forkful"}),
                         [](const auto& meal) { return std::string(meal.param.game); });

/// A game resumed at a step whose last hint used to stay on under the panel.
struct Ending {
  const char* game;
  int treat;
  int step;
};

/// The hints seen in `node` outside the menu: shown, and not faded out of sight.
int hintsSeen(const Node& node) {
  if (!node.visible() || node.shownPose().alpha == 0 || &node == BonusGameTest::menu()) return 0;
  if (dynamic_cast<const TIP*>(&node)) return 1;
  int seen = 0;
  for (const auto& child : node.children()) seen += hintsSeen(*child);
  return seen;
}

struct StepEnd : BonusGameTest, testing::WithParamInterface<Ending> {
  void SetUp() override { resume(GetParam().game, GetParam().treat, GetParam().step); }
};

TEST_P(StepEnd, TheStepsHintsGoWhenItEndsLeavingThePanelsHandAlone) {
  player.playUntil([] { return menu() != nullptr; });
  EXPECT_EQ(hintsSeen(main()), 0) << "as the step ends";
  player.waitUntil(menuUp);
  EXPECT_EQ(hintsSeen(main()), 0) << "under the panel";
  player.tap(Player::pointOn(*menu()->find("innerMenu.menu.btnNext")));
  player.wait(30);
  EXPECT_GT(hintsSeen(main()), 0) << "the next step shows its own";
}

INSTANTIATE_TEST_SUITE_P(Steps, StepEnd, testing::Values(Ending{"gantrel", 10, 7}, Ending{"roswind", 11, 2}),
                         [](const auto& ending) {
                           return std::string(ending.param.game) + std::to_string(ending.param.step);
                         });

/// A step whose things came in only once the panel before it had gone, leaving the counter bare under it.
struct Uncovered : StepEnd {
  /// Whether a hint is `node` or lies within it.
  static bool holdsAHint(const Node& node) {
    if (dynamic_cast<const TIP*>(&node)) return true;
    return std::ranges::any_of(node.children(), [](const auto& child) { return holdsAHint(*child); });
  }
  /// The new step's things, but for its hints, that are not yet seen.
  static int unseen() {
    int hidden = 0;
    for (const auto& child : main().child("stepMC").children()) {
      if (child->visible() && !holdsAHint(*child) && child->shownPose().alpha == 0) ++hidden;
    }
    return hidden;
  }
};

TEST_P(Uncovered, TheNextStepIsSeenAsThePanelLiftsAndItsHandWaitsUntilThePanelHasGone) {
  player.playUntil([] { return menu() != nullptr; });
  player.waitUntil(menuUp);
  player.tap(Player::pointOn(*menu()->find("innerMenu.menu.btnNext")));
  ASSERT_EQ(step(), GetParam().step + 1);
  player.wait(2);
  EXPECT_EQ(unseen(), 0) << "things of the new step waiting out of sight under the lifting panel";
  int handsUnderThePanel = 0;
  int handsOnThePanel = 0;
  player.onFrame = [&handsUnderThePanel, &handsOnThePanel] {
    // On its last frame the panel is back above the screen, where it came from.
    const Clip* going = BonusMenu::onScreen();
    if (!going || going->find("innerMenu")->onLastFrame()) return;
    handsUnderThePanel += hintsSeen(main().child("stepMC"));
    handsOnThePanel += hintsSeen(*going);
  };
  player.waitUntil([] { return BonusMenu::onScreen() == nullptr; }, 60);
  player.onFrame = nullptr;
  EXPECT_EQ(handsUnderThePanel, 0) << "the first hand waits until the panel has gone";
  EXPECT_EQ(handsOnThePanel, 0) << "Next, once pressed, asks for no second press as the panel lifts";
  player.wait(20);
  EXPECT_GT(hintsSeen(main().child("stepMC")), 0) << "and then shows";
}

INSTANTIATE_TEST_SUITE_P(Steps, Uncovered, testing::Values(Ending{"roswind", 11, 2}, Ending{"roswind", 11, 7}),
                         [](const auto& ending) {
                           return std::string(ending.param.game) + std::to_string(ending.param.step);
                         });

/// The party cake, opened and skipped to the step before its piping, whose first bag is pressed while the panel
/// before it still lifts away.
struct PipedUnderThePanel : BonusGameTest {
  static constexpr int kBeforePiping = 6;
  void SetUp() override {
    toDishMenu();
    open();
    skip(kBeforePiping - 1);
    ASSERT_EQ(step(), kBeforePiping);
  }
  /// The bag whose badge asks for it.
  static Clip* wanted() {
    for (const char* pipe : {"stepMC.p1", "stepMC.p2"}) {
      if (main().child(pipe).child("want").visible()) return &main().child(pipe);
    }
    return nullptr;
  }
};

TEST_F(PipedUnderThePanel, OnlyTheHandTheStepNowShowsComesOnceThePanelHasGone) {
  player.playUntil([] { return menu() != nullptr; });
  player.waitUntil(menuUp);
  player.tap(Player::pointOn(*menu()->find("innerMenu.menu.btnNext")));
  ASSERT_EQ(step(), kBeforePiping + 1);
  player.wait(2);
  ASSERT_NE(BonusMenu::onScreen(), nullptr) << "the panel is still lifting";
  ASSERT_NE(wanted(), nullptr);
  player.tap(Player::pointOn(*wanted()));
  player.waitUntil([] { return BonusMenu::onScreen() == nullptr; }, 60);
  int stale = 0;
  int asked = 0;
  player.onFrame = [&stale, &asked] {
    const Clip* pipe = wanted();
    const int onWanted = pipe ? hintsSeen(*pipe) : 0;
    asked += onWanted;
    stale += hintsSeen(main().child("stepMC")) - onWanted;
  };
  player.wait(30);
  player.onFrame = nullptr;
  EXPECT_EQ(stale, 0) << "frames with a hand on the bag just pressed, whose hint the press put away as the panel "
                         "lifted";
  EXPECT_GT(asked, 0) << "the hand on the bag the next place asks for comes once the panel has gone";
}

}  // namespace
}  // namespace ladle
