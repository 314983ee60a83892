/*
 * Drives the party cake game through simulated presses and checks what a child would see or hear:
 * the step reached, the progress bar, the stored level, the menu and the sounds. The fixture opens
 * the game from the dish menu, and a test then either plays the steps or skips to the one it
 * needs. A second fixture with adverts checks the move into step 7.
 */
#include <array>

#include "bonus/kit/sound_manager.h"
#include "bonus/millory/piping_step.h"
#include "bonus_fixture.h"
#include "framework/bus.h"
#include "platform/stores.h"
#include "support/skill_steps.h"

namespace ladle {
namespace {

// Progress ticks by step, the entry for step n at index n - 1: step 7 has 15 places to pipe and
// step 8 has 7 bites.
constexpr std::array kTicks{10, 10, 5, 10, 16, 20, 15, 7};
constexpr int kFinale = 9;

// Each test starts at step 1, so skip(n) lands on step n + 1: skip(2) on 3, skip(8) on the finale,
// 9.
struct Millory : BonusGameTest {
  void SetUp() override {
    toDishMenu();
    open();
  }
};

TEST_F(Millory, IsPlayedFromItsFirstStepToTheFinaleAndBackToTheDishes) {
  Sheets sheets("millory", player);
  ASSERT_NE(entry(), nullptr);
  EXPECT_EQ(step(), 1);
  // Step 7 is played here, since the bag to press depends on the place marked; for other steps the
  // callback returns false. The 400 rounds bound the loop should the menu not come.
  playToTheFinale(sheets, kTicks, [&](int shown) {
    if (shown != 7) return false;
    for (int i = 0; i < 400 && !menu(); ++i) {
      if (i % 4 == 1) sheets.look("piping");
      skill::pipeTheMarkedPlace(player, main().child("stepMC"));
    }
    return true;
  });
  player.wait(10);
  replayToTheDishes();
}

TEST_F(Millory, SkipAndMenuLeadThroughTheStepsAndTheStoreKeepsTheOneAhead) {
  Store& store = platform().stores().open("millory");
  // The store runs one ahead of the step shown: 2 while step 1 is open, 3 after one skip.
  EXPECT_EQ(store.number("level"), 2);
  player.wait(10);
  press(main().child("btnSkip"));
  EXPECT_EQ(step(), 2);
  EXPECT_EQ(store.number("level"), 3);
  entry()->bus().send(GameType::MENU_CHANGE);
  player.waitUntil(menuUp);
  player.wait(20);
  press(*menu()->find("innerMenu.menu.btnMenu"));
  EXPECT_EQ(step(), 1) << "the party cake always starts again from the batter";
  skip(8);
  EXPECT_EQ(step(), kFinale);
  EXPECT_EQ(main().find("btnSkip"), nullptr) << "the finale has nothing left to skip";
}

TEST_F(Millory, ALinkButtonAsksForTheFirstStepAsSoonAsItIsThere) {
  skip(2);
  ASSERT_EQ(step(), 3);
  // Creating the button is enough to go back, with no press; starting from step 3 makes the jump
  // visible.
  Owned<Clip> link = createSymbol("bonus/BtnNextLink2");
  EXPECT_EQ(step(), 1);
}

TEST_F(Millory, OnePressOnTheFinalesMoreGamesOpensTheListOnce) {
  skip(8);
  ASSERT_EQ(step(), kFinale);
  int asked = 0;
  Hooks listening;
  entry()->bus().add(GameType::MORE_GAME, listening, [&](const BusEvent&) { ++asked; });
  press(main().child("btnMoreGame"));
  EXPECT_EQ(asked, 1);
}

TEST_F(Millory, TheWrongBagKnocksTwoRosettesOffToBePipedAgain) {
  skip(6);
  ASSERT_EQ(step(), 7);
  const auto marked = [] {
    for (const auto& child : main().child("stepMC.cont").children()) {
      if (auto* cell = dynamic_cast<Clip*>(child.get()); cell && cell->currentFrame() == 2) return cell;
    }
    return static_cast<Clip*>(nullptr);
  };
  // Here "right" means fitting, not a side. The marked place is looked up afresh on each call,
  // because a press can move the mark; call it only while a place is marked.
  const auto bag = [&](bool right) {
    return &main().child(dynamic_cast<McX*>(marked()) == nullptr ? (right ? "stepMC.p2" : "stepMC.p1")
                                                                 : (right ? "stepMC.p1" : "stepMC.p2"));
  };
  machine.audio().played.clear();
  press(*bag(false));
  EXPECT_EQ(machine.audio().played, (std::vector<std::string>{"Sfx_overSave"})) << "nothing yet to knock off";
  for (int i = 0; i < 3; ++i) {
    player.wait(5);
    press(*bag(true));
  }
  // Three rosettes are needed first, so that the wrong bag has two to knock off and one is left.
  EXPECT_EQ(bar().currentStep(), 3);
  player.wait(5);
  press(*bag(false));
  int knocked = 0;
  for (const auto& child : main().child("stepMC.cont").children())
    knocked += dynamic_cast<Clip&>(*child).currentFrame() >= 22;
  EXPECT_EQ(knocked, 2);
  EXPECT_TRUE(bag(true)->child("hd").visible()) << "the right bag is shown again";
  for (int i = 0; i < 2; ++i) {
    player.wait(5);
    press(*bag(true));
  }
  // Progress holds at 3 through the two refills; only the next press, on a place not piped before,
  // makes it 4.
  EXPECT_EQ(bar().currentStep(), 3) << "refilling what was knocked off counts nothing";
  player.wait(5);
  press(*bag(true));
  EXPECT_EQ(bar().currentStep(), 4);
}

TEST_F(Millory, TheLastBiteIsSeenBeforeTheMenuAndFurtherTapsDoNothing) {
  skip(7);
  ASSERT_EQ(step(), 8);
  Clip& cake = main().child("stepMC");
  for (int bite = 0; bite < 7; ++bite) {
    player.wait(6);
    press(cake);
  }
  EXPECT_TRUE(cake.onLastFrame());
  // Emptied after the seventh bite, so any sound found below comes from the extra press.
  machine.audio().played.clear();
  player.wait(6);
  press(cake);
  EXPECT_TRUE(machine.audio().played.empty());
  EXPECT_EQ(bar().currentStep(), 7);
  EXPECT_EQ(menu(), nullptr);
  player.wait(21);
  EXPECT_NE(menu(), nullptr);
}

TEST_F(Millory, ItsMusicComesWithItsToggleAndEndsWhenTheGameIsLeft) {
  // Looks at what is sounding now, not at the log of sounds played, so it also shows the music
  // stopping.
  const auto sounding = [this] { return std::ranges::count(machine.audio().playing(), "Sfx_bgMusic") > 0; };
  Clip& music = main().child("btnMus");
  EXPECT_EQ(music.currentFrame(), 1);
  EXPECT_FALSE(sounding()) << "the game's own music waits for its toggle";
  press(music);
  press(music);
  EXPECT_TRUE(sounding());
  press(main().child("btnSfx"));
  EXPECT_FALSE(SoundManager::existing("millory")->sfxEnabled());
  skip(8);
  player.wait(6);
  press(main().child("btnReplay"));
  EXPECT_FALSE(sounding());

  runner.tick(kFramesPerSecond);
  open();
  EXPECT_EQ(main().child("btnMus").currentFrame(), 1);
  // The effects were switched off before leaving, so frame 1 here shows that the choice is not
  // carried over.
  EXPECT_EQ(main().child("btnSfx").currentFrame(), 1) << "each visit turns the effects on again";
  EXPECT_FALSE(sounding());
}

}  // namespace
}  // namespace ladle

namespace ladle {
namespace {

using MilloryWithAdverts = BonusGameWithAdverts;

TEST_F(MilloryWithAdverts, StepSevenBringsAnInterstitialAndTheGameGoesOnBehindIt) {
  openPastTheAdverts(9);
  skip(5);
  ASSERT_EQ(step(), 6);
  // Checked at step 6, so that an advert seen afterwards belongs to the move into step 7.
  EXPECT_FALSE(gameMain().preloaderActive());
  skipIntoTheAdvertedStep();
}

}  // namespace
}  // namespace ladle
