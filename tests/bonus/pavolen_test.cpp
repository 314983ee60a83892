#include <array>
#include <string>

#include "bonus_fixture.h"
#include "framework/bus.h"
#include "platform/stores.h"
#include "support/skill_steps.h"

namespace ladle {
namespace {

constexpr int kPavolen = 12;  // its treat on the dish menu
constexpr std::array kTicks{5, 11, 7, 5, 7, 9, 4, 9, 13};
constexpr int kFinale = 10;
constexpr int kPanelLifts = 12;  // ticks for the well-done panel to lift off the next step

struct Pavolen : BonusGameTest {
  void SetUp() override { toDishMenu(); }

  static Store& store() { return platform().stores().open("pavolen"); }
  static Clip& stepClip() { return main().child("stepMC"); }
};

TEST_F(Pavolen, IsPlayedFromItsFirstStepToTheFinaleAndBackToTheDishes) {
  store().setNumber("level", 0);
  // Its stoning and catching steps are played by their hint while it shows, and as a child plays them once it has gone.
  player.ownWay = [this] { return skill::playStepOfSkill(player); };
  open(kPavolen);
  Sheets sheets("pavolen", player);
  ASSERT_NE(entry(), nullptr);
  EXPECT_EQ(step(), 1);
  // Each step whose clip is drawn is played as a child plays it, until its bar is full; one not drawn yet is skipped.
  for (int shown = 1; shown < kFinale; ++shown) {
    SCOPED_TRACE("step " + std::to_string(shown));
    ASSERT_EQ(step(), shown);
    if (!main().find("stepMC")) {
      player.wait(6);
      press(main().child("btnSkip"));
      continue;
    }
    player.playUntil([] { return menu() != nullptr; });
    EXPECT_EQ(bar().currentStep(), kTicks[static_cast<std::size_t>(shown - 1)]) << "the bar fills with the last action";
    player.wait(16);
    sheets.look("done");
    sheets.keep(shown);
    player.playUntil([shown] { return step() == shown + 1; });
    // The next step as it is uncovered, before the child's first gesture changes it: what the last one made.
    player.wait(kPanelLifts);
    sheets.look("start");
  }
  player.wait(30);
  sheets.look("finale");
  sheets.keep(kFinale);
  EXPECT_EQ(store().number("level"), 1) << "a finished game starts again from the beginning";
  player.wait(10);
  replayToTheDishes();
}

TEST_F(Pavolen, ResumesAtItsSavedStepAndSkipsToTheFinale) {
  openAt("pavolen", kPavolen, 4);
  EXPECT_EQ(store().number("level"), 4);
  skip(kFinale - 4);
  EXPECT_EQ(step(), kFinale);
  EXPECT_EQ(store().number("level"), 1);
}

using PavolenWithAdverts = BonusGameWithAdverts;

TEST_F(PavolenWithAdverts, ResumingAtStepSixBringsNoInterstitialUntilStepSeven) {
  platform().stores().open("pavolen").setNumber("level", 6);
  openPastTheAdverts(kPavolen);
  EXPECT_EQ(step(), 6);
  player.wait(3 * kFramesPerSecond);
  EXPECT_EQ(advert(), nullptr) << "no interstitial for the step resumed at";
  press(main().child("btnSkip"));
  EXPECT_EQ(step(), 7);
  EXPECT_TRUE(gameMain().preloaderActive()) << "step 7 asks for its interstitial";
  closeWhenShown();
  EXPECT_FALSE(gameMain().preloaderActive());
  EXPECT_EQ(step(), 7);
}

}  // namespace
}  // namespace ladle
