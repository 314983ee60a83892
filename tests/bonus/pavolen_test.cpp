#include <array>

#include "bonus/pavolen/stoning_step.h"
#include "bonus_fixture.h"
#include "framework/bus.h"
#include "platform/stores.h"

namespace ladle {
namespace {

constexpr int kPavolen = 12;  // its treat on the dish menu
constexpr std::array kTicks{5, 11, 7, 5, 7, 9, 4, 9, 13};
constexpr int kFinale = 10;
/// The steps drawn so far, played from the first; the ones after it are skipped to reach the finale.
constexpr int kLastDrawn = 5;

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
      const bool atRing = cherry && cherry->x() > -60 && cherry->y() > -10 && cherry->y() < 60;
      if (step.currentFrame() == StoningStep::kCirclingFrame && ((hand && hand->visible()) || atRing)) {
        player.tap({640, 650});
        player.wait(1);
      } else {
        player.wait(1);
      }
    }
  }

  /// Stabs as a child does: when the knife glows along the cherry's line.
  void halveTheCherries() {
    for (int i = 0; i < 3000 && !menu(); ++i) {
      Clip& step = stepClip();
      const Clip* knife = step.find("knf");
      const Clip* glow = knife ? knife->find("trg") : nullptr;
      const Clip* stab = step.find("btnCW");
      if (stab && glow && glow->currentFrame() == 2 && knife->currentFrame() == 1) {
        press(*stab);
      } else {
        player.wait(1);
      }
    }
  }

  bool playOwnWay(int shown) {
    if (shown == 1) stoneTheCherries();
    if (shown == 3) halveTheCherries();
    return shown == 1 || shown == 3;
  }
};

TEST_F(Pavolen, IsPlayedFromItsFirstStepToTheFinaleAndBackToTheDishes) {
  store().setNumber("level", 0);
  open(kPavolen);
  Sheets sheets("pavolen", player);
  ASSERT_NE(entry(), nullptr);
  EXPECT_EQ(step(), 1);
  playToTheFinale(sheets, std::span(kTicks).first(kLastDrawn), [&](int shown) { return playOwnWay(shown); });
  while (step() < kFinale) {
    player.wait(6);
    press(main().child("btnSkip"));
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

}  // namespace
}  // namespace ladle
