#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "icecream/levels/drop_ice_cream.h"
#include "late_level.h"

namespace ladle::icecream {
namespace {

struct CupLevel : LateLevel {
  void SetUp() override { start(14); }
  MiniGameDropIceCream& cups() { return dynamic_cast<MiniGameDropIceCream&>(*level); }
  Clip& gauge() { return level->mc().child("railUp.rail.mod.bar"); }
  /// Scoops that are falling where they can be seen.
  int scoopsInSight() {
    int count = 0;
    for (const auto& child : level->mc().children()) {
      const auto* clip = dynamic_cast<const Clip*>(child.get());
      count += clip && clip->symbol() == "McCreamDrop" && clip->y() < 800;
    }
    return count;
  }
  /// Anywhere on the shop, clear of the overlay.
  void tapTheShop() { player.tap({640, 330}); }
  static bool onScreen(const Rect& shown) {
    return shown.x >= kStageArea.x && shown.y >= kStageArea.y && shown.right() <= kStageArea.right() &&
           shown.bottom() <= kStageArea.bottom();
  }
  /// Whether the machine's tapping hint, while it shows, lies wholly on the screen, where a tap on it reaches the
  /// level and not the overlay, and its hand keeps clear of the overlay's buttons.
  bool hintWithinReach() {
    const Clip* hint = level->mc().find("railUp.rail.mod.aimHint");
    if (!hint || !hint->visible()) return true;
    const Rect shown = hint->stageBounds();
    const Node& reached = pointer().targetAt(shown.centre());
    return onScreen(shown) && level->mc().contains(reached) && clearOfTheOverlay(drawn(*hint));
  }
  /// The box of what shows of a hint, which as a whole has no bounds of its own.
  static Rect drawn(const Node& node) {
    Rect box = node.stageBounds();
    for (const auto& child : node.children()) {
      if (!child->visible() || child->alpha() <= 0) continue;
      const Rect inner = drawn(*child);
      if (inner.width > 0 || inner.height > 0) box = box.width > 0 || box.height > 0 ? box.united(inner) : inner;
    }
    return box;
  }
  /// Whether nothing of the overlay lies on a box or within a fingertip around it, looked for on a grid.
  bool clearOfTheOverlay(const Rect& box) {
    constexpr double kRoom = 12;
    constexpr int kSteps = 8;
    const Rect around{box.x - kRoom, box.y - kRoom, box.width + 2 * kRoom, box.height + 2 * kRoom};
    for (int i = 0; i <= kSteps; ++i) {
      for (int j = 0; j <= kSteps; ++j) {
        if (game().gui().covers({around.x + around.width * i / kSteps, around.y + around.height * j / kSteps}))
          return false;
      }
    }
    return true;
  }
  /// Whether the machine, wherever the beam and the rail have taken it, lies wholly on the screen and clear of the
  /// overlay's buttons, looked for on a grid over its box.
  bool machineInSight() {
    const Rect box = level->mc().child<Node>("railUp.rail.mod").stageBounds();
    if (!onScreen(box)) return false;
    constexpr int kAcross = 6;
    constexpr int kDown = 3;
    for (int i = 0; i <= kAcross; ++i) {
      for (int j = 0; j <= kDown; ++j) {
        const Point spot{box.x + box.width * i / kAcross, box.y + box.height * j / kDown};
        if (game().gui().covers(spot)) return false;
      }
    }
    return true;
  }
  /// Whether the full cup being carried away, without its sparkles, passes under the buttons at the bottom right.
  bool carriedUnderButtons() {
    const Clip& carried = level->mc().child("carried");
    if (!carried.visible()) return false;
    const auto shown = std::ranges::find_if(carried.children(), [](const auto& part) { return part->visible(); });
    if (shown == carried.children().end()) return false;
    const Rect cup = drawn(**shown);
    return std::ranges::any_of(std::array{"btnExit", "btnSkip"},
                               [&](const char* button) { return cup.overlaps(overlayButton(button).stageBounds()); });
  }
  /// Whether the machine, as its beam sinks, runs into the scoops heaped in the cup, before the last one lands.
  bool machineDipsIntoTheHeap() {
    const Clip& heap = level->mc().child("cup.cream");
    if (heap.onLastFrame()) return false;
    return level->mc().child<Node>("railUp.rail.mod").stageBounds().overlaps(heap.stageBounds());
  }
};

TEST_F(CupLevel, SevenCupsAreFilledByTappingWhenTheHintShowsAndTheLastIsServedWithTheOthers) {
  int counted = 0;
  double progress = 0;
  long frame = 0;
  int cupsSeen = 0;
  int shotOfCup = 0;
  int hintOutOfReach = 0;
  int machineInHeap = 0;
  int machineOutOfSight = 0;
  int cupUnderButtons = 0;
  double liftHighest = 1e9;
  double liftLowest = -1e9;
  player.onFrame = [&] {
    ++frame;
    hintOutOfReach += !hintWithinReach();
    machineInHeap += machineDipsIntoTheHeap();
    cupUnderButtons += carriedUnderButtons();
    if (progress < 100) {
      machineOutOfSight += !machineInSight();
      const double lift = level->mc().child("railUp").y();
      if (lift < 30 && liftHighest >= 30) shoot("the beam at its highest @" + std::to_string(frame));
      if (lift > 400 && liftLowest <= 400) shoot("the beam at its lowest @" + std::to_string(frame));
      liftHighest = std::min(liftHighest, lift);
      liftLowest = std::max(liftLowest, lift);
    }
    if (cups().cupNumber() > cupsSeen) cupsSeen = cups().cupNumber(), shotOfCup = 0;
    const int scoops = level->mc().child("cup.cream").currentFrame();
    if (progress < 100 && scoops > shotOfCup && scoops % 3 == 1) {
      shotOfCup = scoops;
      shoot("cup " + std::to_string(cupsSeen) + ", " + std::to_string(scoops - 1) + " scoops @" +
            std::to_string(frame));
    }
    if (level->pro() > progress && progress < 100) {
      counted += static_cast<int>(std::lround((level->pro() - progress) / level->proStep()));
      progress = level->pro();
    }
    if (progress >= 100 && frame % 9 == 0) shoot("final @" + std::to_string(frame));
  };
  player.onHint = [&](const Clip& hint) { shoot(std::string(hint.symbol()) + " @" + std::to_string(frame)); };
  player.playUntil([this] { return windowOpen(); });
  player.onFrame = nullptr;
  saveSheet("level14.png");
  EXPECT_EQ(cupsSeen, 7);
  EXPECT_EQ(hintOutOfReach, 0) << "frames on which the tapping hint was off the screen, or on or against the overlay";
  EXPECT_EQ(machineInHeap, 0) << "frames on which the sinking machine ran into the scoops of a cup being filled";
  EXPECT_EQ(cupUnderButtons, 0) << "frames on which a full cup carried away passed under Exit or Skip";
  EXPECT_EQ(machineOutOfSight, 0) << "frames on which the machine was off the screen or under the overlay";
  EXPECT_LT(liftHighest, 30) << "the beam rises until it is above 30";
  EXPECT_GT(liftLowest, 400) << "and sinks until it is below 400";
  EXPECT_EQ(counted, 43) << "six scoops a cup, and one step more for the last cup";
  EXPECT_TRUE(game().winLoad().showWellDone);
  EXPECT_TRUE(played("Sfx_polish1") && played("Sfx_stick") && played("Sfx_winMicro7"));
}

TEST_F(CupLevel, AFullCupIsCarriedToTheBackOfTheCounterWithTheScoopsStillFallingCaughtInIt) {
  constexpr double kBelowTheCups = 700;
  const Clip& carried = level->mc().child("carried");
  player.waitUntil([this] { return level->mc().child("railUp.rail.mod.aimHint").visible(); });
  while (cups().drops() > 0) tapTheShop();  // six to fill the cup, and one more
  player.waitUntil([&] { return carried.visible(); }, 30);
  ASSERT_GE(scoopsInSight(), 1) << "one is still falling";
  EXPECT_NEAR(carried.x(), 710, 1) << "it leaves from where it was filled";
  EXPECT_FALSE(level->mc().child("cup").visible()) << "the cup itself makes way at once";
  int fellThrough = 0;
  int underButtons = 0;
  double lastX = carried.x();
  bool eased = true;
  player.waitUntil([&] {
    underButtons += carriedUnderButtons();
    for (const auto& child : level->mc().children()) {
      const auto* clip = dynamic_cast<const Clip*>(child.get());
      fellThrough +=
          clip && clip->symbol() == "McCreamDrop" && clip->visible() && clip->y() > kBelowTheCups && clip->y() < 800;
    }
    eased = eased && carried.x() >= lastX;
    lastX = carried.x();
    return !carried.visible();
  });
  EXPECT_EQ(fellThrough, 0) << "frames with a scoop falling past the counter";
  EXPECT_EQ(underButtons, 0) << "frames with the cup under a button of the overlay";
  EXPECT_TRUE(eased) << "it only ever goes right";
  const Node& place = level->mc().child<Node>("served.at1");
  EXPECT_NEAR(carried.x(), place.x(), 1) << "and ends where the first served cup stands";
  EXPECT_NEAR(carried.y(), place.y(), 1);
  EXPECT_EQ(level->mc().child("served").currentFrame(), 2) << "where it stays, full, as it was filled";
  EXPECT_TRUE(level->mc().child("cup").visible()) << "the next cup is coming";
  EXPECT_EQ(cups().cupNumber(), 2);
}

TEST_F(CupLevel, ScoopsMissACupThatIsStillComingAndAnEmptyMachineSqueezesNothingUntilItRefills) {
  tapTheShop();
  tapTheShop();
  EXPECT_EQ(cups().drops(), 5);
  EXPECT_EQ(scoopsInSight(), 2);
  // They land on the counter where the cups stand, and splat there, rather than fall on through it.
  constexpr double kCounter = 703;
  constexpr double kScoopFoot = 48;
  const Clip& splat = level->mc().child("splat");
  bool splatted = false;
  int fellThrough = 0;
  player.waitUntil([&] {
    splatted = splatted || (splat.currentFrame() > 1 && splat.child("blob").currentFrame() == 1);
    for (const auto& child : level->mc().children()) {
      const auto* clip = dynamic_cast<const Clip*>(child.get());
      fellThrough += clip && clip->symbol() == "McCreamDrop" && clip->visible() && clip->y() + kScoopFoot >= kCounter;
    }
    return scoopsInSight() == 0;
  });
  EXPECT_TRUE(splatted) << "a scoop of the first cup's flavour splats on the counter";
  EXPECT_EQ(fellThrough, 0) << "frames with a scoop seen falling through the counter";
  EXPECT_EQ(level->pro(), 0) << "the cup was on its way in";
  // From a full machine, so that no scoop comes back while it is emptied and tapped once more.
  player.waitUntil([this] { return cups().drops() == 7; }, 200);
  while (cups().drops() > 0) tapTheShop();
  player.wait(1);
  EXPECT_EQ(gauge().currentFrame(), 1) << "the window shows the machine empty";
  const int falling = scoopsInSight();
  tapTheShop();
  EXPECT_EQ(cups().drops(), 0);
  EXPECT_LE(scoopsInSight(), falling) << "a tap squeezed nothing out";
  player.waitUntil([this] { return cups().drops() == 1; }, 20);
  player.wait(1);
  EXPECT_EQ(gauge().currentFrame(), 1 + 99 / 7);
  tapTheShop();
  EXPECT_EQ(cups().drops(), 0);
  EXPECT_GE(scoopsInSight(), 1);
}

}  // namespace
}  // namespace ladle::icecream
