#include <algorithm>

#include "bonus/millory/piping_bag.h"
#include "bonus/millory/piping_step.h"
#include "bonus_fixture.h"

namespace ladle {
namespace {

constexpr int kPipingStep = 7;
constexpr int kPlaces = 15;
constexpr int kMarked = 2;     // a place's frame while it waits for its rosette
constexpr int kFastPress = 2;  // ticks between two presses: faster than any child
constexpr int kWayBack = 4;    // ticks, at the most, that a bag takes to fly home

/// The party cake's rosettes, piped by a child who presses as fast as the screen lets them.
struct MilloryPiping : BonusGameTest {
  void SetUp() override {
    toDishMenu();
    open();
    skip(kPipingStep - 1);
    ASSERT_EQ(step(), kPipingStep);
  }

  static Clip& places() { return main().child("stepMC.cont"); }
  static Clip* marked() {
    for (const auto& child : places().children()) {
      if (auto* place = dynamic_cast<Clip*>(child.get()); place && place->currentFrame() == kMarked) return place;
    }
    return nullptr;
  }
  /// The bag that fits the marked place, or the other one.
  static Clip& bagFor(const Clip& place, bool fitting) {
    const bool star = dynamic_cast<const McX*>(&place) != nullptr;
    return main().child(star == fitting ? "stepMC.p1" : "stepMC.p2");
  }
  /// The bags on their way out to a place or piping there.
  static int bagsPiping() {
    int piping = 0;
    for (const auto& child : places().children()) {
      const Clip* trip = child->find("bag");
      piping += trip != nullptr && piping_bag::pipes(*trip);
    }
    return piping;
  }
  /// Whether a bag is seen twice, in its glass and on its way over the cake.
  static bool seenTwice(std::string_view pipe) {
    const bool star = pipe == "stepMC.p1";
    const bool inGlass = main().child(pipe).currentFrame() != main().child(pipe).labelFrame("out");
    for (const auto& child : places().children()) {
      const Clip* trip = child->find("bag");
      const bool itsBag = (dynamic_cast<const McX*>(child.get()) != nullptr) == star;
      if (trip && itsBag && piping_bag::underWay(*trip) && inGlass) return true;
    }
    return false;
  }

  /// The trips over the cake of the star bag, or of the round one: a bag is in one place at a time.
  static int tripsOut(bool star) {
    int out = 0;
    for (const auto& child : places().children()) {
      const Clip* trip = child->find("bag");
      const bool itsBag = (dynamic_cast<const McX*>(child.get()) != nullptr) == star;
      out += trip != nullptr && itsBag && piping_bag::underWay(*trip);
    }
    return out;
  }

  /// Whether every part of a drawing is drawn fully there.
  static bool wholly(const Node& node) {
    return std::ranges::all_of(node.children(),
                               [](const auto& part) { return part->shownPose().alpha >= 1 && wholly(*part); });
  }
  /// Whether every bag over the cake, from the end of its way out until it is home, is drawn whole: a bag that
  /// hops straight on to its next place, even from its way back, never fades in afresh.
  static bool heldFirmly() {
    for (const auto& child : places().children()) {
      const Clip* trip = child->find("bag");
      if (trip && trip->currentFrame() >= trip->labelFrame("pipes") - 1 && piping_bag::underWay(*trip) &&
          !wholly(*trip)) {
        return false;
      }
    }
    return true;
  }

  /// One press through the screen's pointer, and the ticks until the next. The child holds one bag: at every tick
  /// at most one is away from its glass, and none is seen twice.
  void pressFast(const Clip& bag, Sheets& sheets) {
    tap(Player::pointOn(bag));
    for (int tick = 0; tick < kFastPress; ++tick) {
      player.wait(1);
      EXPECT_LE(tripsOut(true) + tripsOut(false), 1) << "one bag is over the cake at a time";
      for (const char* pipe : {"stepMC.p1", "stepMC.p2"}) EXPECT_FALSE(seenTwice(pipe)) << pipe;
      EXPECT_TRUE(heldFirmly()) << "a bag over the cake is held, never fading in again";
      if (looks_-- > 0) sheets.look("fast");
    }
  }
  int looks_ = 12;  // ticks of fast piping kept on the contact sheet
};

TEST_F(MilloryPiping, FastPressesSendEachBagHomeBeforeTheNextLeavesAndEveryPlaceIsFilled) {
  Sheets sheets("millory_fast", player);
  int presses = 0;
  bool knockedOff = false;
  for (; presses < 4 * kPlaces && bar().currentStep() < kPlaces; ++presses) {
    Clip* place = marked();
    ASSERT_NE(place, nullptr) << "a place is always marked while the step lasts";
    EXPECT_TRUE(bagFor(*place, true).child("want").visible()) << "the fitting bag's badge swells, hinted or not";
    EXPECT_FALSE(bagFor(*place, false).child("want").visible());
    // Once, with rosettes on the cake, the wrong bag: it knocks off the rosettes under a bag still at work.
    const bool wrong = !knockedOff && bar().currentStep() == 3;
    knockedOff = knockedOff || wrong;
    pressFast(bagFor(*place, !wrong), sheets);
  }
  EXPECT_TRUE(knockedOff);
  EXPECT_EQ(bar().currentStep(), kPlaces) << "every place is filled, the knocked-off ones again, and ticks once";
  EXPECT_EQ(presses, kPlaces + 3) << "fifteen places, the two knocked off again, and the wrong press";
  player.wait(kWayBack);
  int piped = 0;
  for (const auto& child : places().children()) piped += dynamic_cast<Clip&>(*child).currentFrame() > kMarked;
  EXPECT_EQ(piped, kPlaces) << "every place has its rosette";
  player.wait(30);
  EXPECT_EQ(bagsPiping(), 0) << "both bags are home at the end";
  for (const char* pipe : {"stepMC.p1", "stepMC.p2"}) {
    EXPECT_EQ(main().child(pipe).currentFrame(), 1) << pipe;
    EXPECT_FALSE(main().child(pipe).child("want").visible()) << "no bag is wanted once all are piped";
  }
  sheets.look("home");
  sheets.keep(kPipingStep);
}

}  // namespace
}  // namespace ladle
