#include <string>

#include "display/bitmap.h"
#include "late_level.h"

namespace ladle::icecream {
namespace {

/// The waffle levels, played by themselves.
struct WaffleLevel : LateLevel {
  Clip& part(const char* path) { return level->mc().child(path); }
  /// Plays to the window by copying the hints, keeping pictures for the contact sheet and counting the steps.
  int playToTheWindow(const std::string& sheetName, int shootEvery) {
    int counted = 0;
    double progress = 0;
    long frame = 0;
    int hints = 0;
    player.onHint = [&](const Clip& hint) {
      if (++hints <= 3) shoot(std::string(hint.symbol()) + " @" + std::to_string(frame));
    };
    player.onFrame = [&] {
      ++frame;
      if ((frame % shootEvery == 0 && progress < 100) || (progress >= 100 && frame % 6 == 0))
        shoot("@" + std::to_string(frame));
      if (level->pro() > progress && progress < 100) ++counted, progress = level->pro();
    };
    player.playUntil([this] { return windowOpen(); });
    player.onFrame = nullptr;
    player.onHint = nullptr;
    saveSheet(sheetName);
    return counted;
  }
};

/// The share of the plate's face that has butter on it.
double buttered(const MiniGame& level) {
  const auto* shown = dynamic_cast<const Bitmap*>(level.mc().child("spr.msk").children().back().get());
  if (!shown || !shown->picture()) return 0;
  const Picture& paint = *shown->picture();
  const Clip& spr = level.mc().child("spr");
  const Clip& face = level.mc().child("rad");
  int inside = 0;
  int painted = 0;
  for (int y = 0; y < paint.height; y += 4) {
    for (int x = 0; x < paint.width; x += 4) {
      if (!face.hitsShape(spr.toStage({double(x), double(y)}))) continue;
      ++inside;
      painted += (paint.at(x, y) >> 24) > 0x80;
    }
  }
  return inside ? 1.0 * painted / inside : 0;
}

TEST_F(WaffleLevel, TheIronIsButteredPatchByPatchByCopyingTheRubbingHints) {
  start(12);
  EXPECT_EQ(buttered(*level), 0);
  EXPECT_EQ(playToTheWindow("level12.png", 30), 15);
  EXPECT_GT(buttered(*level), 0.97) << "the butter shows wherever the brush went, and it went everywhere";
  EXPECT_TRUE(part("hitCont").children().empty());
  EXPECT_TRUE(game().winLoad().showWellDone);
}

TEST_F(WaffleLevel, TheBrushStopsAtThePlatesEdgeWhileTheFingerGoesOnAndButtersOnlyWhileDown) {
  start(12);
  player.wait(20);
  const Clip& brush = part("btr");
  const Point start = brush.toStage({});
  runner.move(start.x + 300, start.y);
  player.wait(20);
  EXPECT_EQ(brush.toStage({}), start) << "the finger is not down";
  EXPECT_EQ(buttered(*level), 0);
  // Dragged far past the plate's left edge, the brush slides along it and stops there, no faster than 21 a frame.
  player.press(start);
  Point before = brush.position();
  for (int i = 0; i < 40; ++i) {
    runner.move(start.x - 500, start.y + 40);
    player.wait(1);
    EXPECT_LE(std::abs(brush.x() - before.x), 21);
    before = brush.position();
  }
  const Point stopped = brush.position();
  player.wait(10);
  EXPECT_EQ(brush.position(), stopped) << "the brush waits at the edge";
  EXPECT_TRUE(part("rad").hitsShape(brush.toStage({})));
  // It feels its way in tenths of the way to the finger, so it stops within one of them of the edge.
  EXPECT_FALSE(part("rad").hitsShape(brush.toStage({-60, 0})));
  EXPECT_GT(buttered(*level), 0);
  player.release();
}

TEST_F(WaffleLevel, ThreeWafflesAreBakedByCopyingTheSwipingHintsAndLandOnThePlate) {
  start(13);
  EXPECT_EQ(playToTheWindow("level13.png", 40), 301);
  EXPECT_EQ(part("plate.stack").currentFrame(), 4) << "three waffles on the plate";
  EXPECT_TRUE(game().winLoad().showWellDone);
  EXPECT_TRUE(played("Sfx_comb") && played("Sfx_alarm"));
}

TEST_F(WaffleLevel, APauseInSwipingLetsTheLidUpAndNoStepComesUntilItIsRightDownAgain) {
  start(13);
  Clip& iron = part("iron");
  player.waitUntil([&] { return iron.currentFrame() == 70; });
  const Point top = iron.toStage({0, -110});
  double y = top.y;
  const auto swipeFor = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      runner.move(top.x, y += 10);
      player.wait(1);
    }
  };
  runner.move(top.x, y);
  player.wait(1);
  swipeFor(5);
  EXPECT_EQ(level->pro(), 0) << "five rises take the press to 1 exactly, which is not yet above it";
  EXPECT_EQ(iron.currentFrame(), 100);
  swipeFor(1);
  EXPECT_EQ(level->pro(), level->proStep());
  EXPECT_GT(iron.child("steam1").currentFrame(), 1) << "pressed right down, the iron steams";
  player.wait(3);
  EXPECT_EQ(iron.currentFrame(), 70 + static_cast<int>(30 * 0.7)) << "the lid rises a tenth an update";
  swipeFor(1);
  EXPECT_EQ(level->pro(), level->proStep()) << "risen to 0.9";
  swipeFor(1);
  EXPECT_EQ(level->pro(), 2 * level->proStep());
  // Seen through the lid, the waffle browns with the presses and keeps its colour while the lid rises.
  const Clip& baked = iron.child("baked");
  const int browned = baked.currentFrame();
  swipeFor(10);
  EXPECT_GE(baked.currentFrame(), browned + 9);
  const int reached = baked.currentFrame();
  player.wait(4);
  EXPECT_LT(iron.currentFrame(), 100);
  EXPECT_EQ(baked.currentFrame(), reached);
}

}  // namespace
}  // namespace ladle::icecream
