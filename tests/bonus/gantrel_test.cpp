#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "contact_sheet.h"

#include "bonus_fixture.h"
#include "platform/stores.h"

namespace ladle {
namespace {

constexpr std::array kTicks{7, 11, 6, 6, 5, 11, 107, 5, 8, 8};
constexpr int kFinale = 11;

struct Gantrel : BonusGameTest {
  void SetUp() override { toDishMenu(); }
  Store& store() { return platform().stores().open("gantrel"); }

  /// Taps on the ingredient when the line that sweeps is over it, as a child would once the hint is understood.
  void cutWhereTheLinesCross() {
    Clip& board = main().child("stepMC");
    const Clip& ingredient = board.child("prod");
    const Point middle = ingredient.toStage({75, 60});
    const bool upDownSweeps = board.child("lineV").currentFrame() == 1;
    const double off = upDownSweeps ? std::abs(board.child("lineV").y() - (ingredient.y() + 60))
                                    : std::abs(board.child("lineH").x() - (ingredient.x() + 75));
    if (board.child("hitDot").onLastFrame() && off < 30) {
      player.tap(middle);
    } else {
      player.wait(1);
    }
  }
};

TEST_F(Gantrel, IsPlayedFromTheDoughToTheFinaleAndBackToTheDishes) {
  // With LADLE_SHEETS set, each step's stops are kept as its contact sheet, as the child saw them.
  const char* sheets = std::getenv("LADLE_SHEETS");
  ContactSheet sheet;
  const auto look = [&](const std::string& what) {
    if (sheets) sheet.add(runtime().snapshot(), "step " + std::to_string(step()) + " " + what);
  };
  player.onHint = [&](const Clip& hint) { look(std::string(hint.symbol())); };
  const auto keep = [&](int shown) {
    if (!sheets || sheet.size() == 0) return;
    sheet.save(std::filesystem::path(sheets) / ("gantrel_step" + std::to_string(shown) + ".png"), 4);
    sheet = {};
  };
  open(10);
  ASSERT_NE(entry(), nullptr);
  EXPECT_EQ(step(), 1) << "a first visit starts with the dough";
  for (int shown = 1; shown < kFinale; ++shown) {
    SCOPED_TRACE("step " + std::to_string(shown));
    ASSERT_EQ(step(), shown);
    if (shown == 3 || shown == 4) {
      for (int i = 0; i < 3000 && !menu(); ++i) {
        if (i % 40 == 0) look("cutting");
        cutWhereTheLinesCross();
      }
    } else {
      player.playUntil([] { return menu() != nullptr; });
    }
    EXPECT_EQ(bar().currentStep(), kTicks[shown - 1]) << "the bar fills with the last action";
    player.wait(16);
    look("done");
    keep(shown);
    player.playUntil([shown] { return step() == shown + 1; });
    EXPECT_EQ(store().number("level"), shown + 1 < kFinale ? shown + 1 : 1) << "the step to go on from";
  }
  look("finale");
  keep(kFinale);
  EXPECT_EQ(step(), kFinale);
  player.wait(10);
  const int clicks = plays("Sfx_clix");
  press(main().child("btnReplay"));
  EXPECT_EQ(plays("Sfx_clix"), clicks + 1);
  EXPECT_EQ(entry(), nullptr);
  EXPECT_EQ(host().currentFrame(), 2);
  runner.tick(kFramesPerSecond);
  EXPECT_FALSE(gameMain().child("hide_mv").visible());
}

}  // namespace
}  // namespace ladle
