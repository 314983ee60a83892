#include <array>
#include <cmath>
#include <string>

#include "bonus/pavolen/stoning_step.h"
#include "bonus_fixture.h"
#include "framework/bus.h"
#include "platform/stores.h"

namespace ladle {
namespace {

constexpr int kPavolen = 12;  // its treat on the dish menu
constexpr std::array kTicks{5, 11, 7, 5, 7, 9, 4, 9, 13};
constexpr int kFinale = 10;

struct Pavolen : BonusGameTest {
  void SetUp() override { toDishMenu(); }

  static Store& store() { return platform().stores().open("pavolen"); }
  static Clip& stepClip() { return main().child("stepMC"); }

  /// Jabs as a child does: on the hand while it shows, and after that as the cherry passes the green ring.
  void stoneTheCherries() {
    for (int i = 0; i < 3000 && !menu(); ++i) {
      Clip& step = stepClip();
      const Clip* hand = step.find("hd");
      const Clip* cherry = step.find("cherry");
      const bool atRing = cherry && std::hypot(cherry->x() + 20, cherry->y() - 25) < 25;  // within the green ring
      if (step.currentFrame() == StoningStep::kCirclingFrame && ((hand && hand->visible()) || atRing)) {
        player.tap({640, 650});
        player.wait(1);
      } else {
        player.wait(1);
      }
    }
  }

  /// Keeps the finger under the falling cherry, at the ice cream's height, as a child following it does.
  void catchTheCherries() {
    for (int i = 0; i < 3000 && !menu(); ++i) {
      Clip& step = stepClip();
      const Clip* drop = step.find("d1");
      const Clip* box = step.find("box");
      if (!drop || !box) return;
      player.tap(step.toStage({drop->x(), box->y()}));
    }
  }

  bool playOwnWay(int shown) {
    if (shown == 1) stoneTheCherries();
    if (shown == 8) catchTheCherries();
    return shown == 1 || shown == 8;
  }
};

TEST_F(Pavolen, IsPlayedFromItsFirstStepToTheFinaleAndBackToTheDishes) {
  store().setNumber("level", 0);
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
    if (!playOwnWay(shown)) player.playUntil([] { return menu() != nullptr; });
    EXPECT_EQ(bar().currentStep(), kTicks[static_cast<std::size_t>(shown - 1)]) << "the bar fills with the last action";
    player.wait(16);
    sheets.look("done");
    sheets.keep(shown);
    player.playUntil([shown] { return step() == shown + 1; });
  }
  player.wait(30);
  sheets.look("finale");
  sheets.keep(kFinale);
  EXPECT_EQ(store().number("level"), 1) << "a finished game starts again from the beginning";
  player.wait(10);
  replayToTheDishes();
}

TEST_F(Pavolen, ResumesAtItsSavedStepAndSkipsToTheFinale) {
  store().setNumber("level", 4);
  open(kPavolen);
  EXPECT_EQ(step(), 4);
  EXPECT_EQ(store().number("level"), 4);
  for (int shown = 4; shown < kFinale; ++shown) {
    player.wait(6);
    press(main().child("btnSkip"));
  }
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
