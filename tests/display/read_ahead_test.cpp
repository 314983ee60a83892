#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "display/library/library.h"
#include "display/library/markup.h"
#include "display/turn.h"
#include "support/on_display.h"

namespace ladle {
namespace {

// A holder like the game's step holders: each frame shows one scene, and each scene lies in a file of its own.
constexpr const char* kHolder = R"(
holder:
  frames: 2
  layers:
    - {use: t/box, name: step, frames: 2}
box:
  frames: 2
  layers:
    - {use: first/scene, name: mc, frames: 1}
    - {use: second/scene, name: mc, frames: 2}
)";
constexpr const char* kScene = "scene:\n  layers:\n    - {use: t/inner, name: part}\n";
constexpr const char* kInner = "inner:\n  layers:\n    - {zone: [0, 0, 10, 10]}\n    - {use: t/square, at: [20, 0]}\n";
constexpr const char* kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg'><rect x='0' y='0' width='40' height='30' fill='#3366cc'/></svg>";

struct ReadingAhead : testing::Test {
  Clip& holder() {
    Clip* made = nullptr;
    turn::run([&] {
      made = &stage().add(createSymbol("t/holder"));
      made->stop();
    });
    return *made;
  }
  /// The game's files can no longer be read: what was not read before is lost.
  void loseTheFiles() {
    for (const char* file : {"first/scene.yaml", "second/scene.yaml", "t/inner.yaml", "t/square.svg"}) {
      std::filesystem::remove(platform().assetFolder() / file);
    }
  }
  static auto later() { return std::chrono::steady_clock::now() + std::chrono::seconds(10); }

  TestAssets assets{{{"t/clips.yaml", kHolder},
                     {"first/scene.yaml", kScene},
                     {"second/scene.yaml", kScene},
                     {"t/inner.yaml", kInner},
                     {"t/square.svg", kSquare}}};
  OnDisplay display{assets.options()};
};

TEST_F(ReadingAhead, ReadsWhatTheChildWillShowOnTheAskedFrameAndAllItPlaces) {
  Clip& made = holder();
  made.readAhead(2, "step", 1);
  EXPECT_FALSE(library().readAheadUntil(later()));
  loseTheFiles();
  turn::run([&] { made.gotoAndStop(2); });
  Clip& box = made.child("step");
  ASSERT_NE(box.find("mc.part"), nullptr);
  // Its drawings were measured too: the screen that shows them need not read their files for it.
  const Rect part = box.child("mc.part").localBounds();
  EXPECT_DOUBLE_EQ(part.right(), 60);
  EXPECT_DOUBLE_EQ(part.bottom(), 30);
  // The box's second frame was not asked for, and its scene was never read.
  turn::run([&] { box.gotoAndStop(2); });
  EXPECT_EQ(box.find("mc"), nullptr);
  ASSERT_EQ(display.machine.log().faults.size(), 1u);
  EXPECT_NE(display.machine.log().faults[0].find("second/scene"), std::string::npos);
  display.machine.log().faults.clear();
}

TEST_F(ReadingAhead, ReadsNothingOnceTheTimeIsUp) {
  Clip& made = holder();
  made.readAhead(2, "step", 1);
  EXPECT_TRUE(library().readAheadUntil(std::chrono::steady_clock::now()));
  // An unknown child or a frame that places nothing asks for nothing.
  made.readAhead(1, "step", 2);
  made.readAhead(2, "nothing", 1);
  EXPECT_TRUE(library().readAheadUntil(later()) == false);
}

TEST_F(ReadingAhead, AFaultySymbolIsLeftForTheScreenThatShowsIt) {
  std::filesystem::remove(platform().assetFolder() / "t/inner.yaml");
  Clip& made = holder();
  made.readAhead(2, "step", 0);
  EXPECT_NO_THROW(EXPECT_FALSE(library().readAheadUntil(later())));
}

}  // namespace
}  // namespace ladle
