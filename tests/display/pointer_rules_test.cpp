/*
 * Drives a headless display with presses, moves and releases over one small board and checks which
 * object takes the pointer, in what order handlers hear of it, and how a clip follows the finger.
 * Listeners write into a journal that the tests compare and empty step by step, so the order of
 * the input calls matters: each starts from where the last left the finger and the board.
 */
#include <gmock/gmock.h>

#include "display/clip.h"
#include "display/turn.h"
#include "support/on_display.h"

namespace ladle {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// `card` covers the middle of `back`; `ring` is an unseen oval. The unnamed layers are decoration.
constexpr const char* kBoard = R"(
board:
  layers:
    - {zone: [0, 0, 200, 200], name: back, fill: 3366cc}
    - {zone: [50, 50, 100, 100], name: card, fill: cc3333}
    - {zone: [90, 90, 20, 20], fill: ffffff}
    - {zone: [0, 240, 60, 60], fill: 33cc33}
    - {oval: [100, 60], at: [400, 100], name: ring}
    - layers: [{zone: [0, 0, 40, 40], name: corner, fill: 999999}]
      name: group
      at: [300, 300]
    - {zone: [0, 400, 200, 100], fill: 00ff00, name: masked, mask: {zone: [0, 400, 100, 100]}}
)";

struct Pointing : testing::Test {
  Pointing() {
    turn::run([&] { board = &stage().add(createSymbol("t/board")); });
    board->setName("board");
  }
  Clip& named(std::string_view path) { return board->child(path); }
  std::string targetAt(Point point) { return pointer().targetAt(point).name(); }
  /// Each object on the way hears the event, and writes its name down.
  void listen(std::string_view type, std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) {
      hooks.on(*node, type, [this, node, type](Event& event) {
        // The first name is the listener's and the second the target's: a press on the card heard
        // by the board reads "press board of card".
        journal.push_back(std::string(type) + " " + node->name() + " of " + event.target->name());
      });
    }
  }
  // Empties the journal as it hands it over, so each check sees only the events since the last
  // one.
  Journal news() { return std::exchange(journal, {}); }

  TestAssets assets{{{"t/board.yaml", kBoard}}};
  OnDisplay display{assets.options()};
  Clip* board = nullptr;
  Hooks hooks;
  Journal journal;
};

TEST_F(Pointing, ThePointerReachesTheTopmostTakerThatIsShown) {
  struct Case {
    const char* why;
    std::function<void()> change;
    Point point;
    const char* target;
  };
  // The changes run only in the loop below and look `board` up then, so each acts on the board
  // built for its own case. The oval spans 350 to 450 by 70 to 130: (448, 128) lies in that box,
  // but (48/50)² + (28/30)² ≈ 1.79 is above 1, so it is off the shape.
  const Case cases[] = {
      {"the card covers the back", [] {}, {100, 70}, "card"},
      {"decoration is never in the way", [] {}, {100, 100}, "card"},
      {"decoration is its parent's shape", [] {}, {30, 270}, "board"},
      {"nothing there", [] {}, {700, 700}, "stage"},
      {"an unseen shape takes the pointer", [] {}, {400, 100}, "ring"},
      {"but only on its shape", [] {}, {448, 128}, "stage"},
      {"only what the mask leaves", [] {}, {150, 450}, "stage"},
      {"", [] {}, {50, 450}, "masked"},
      {"a child of a group", [] {}, {320, 320}, "corner"},
      {"a transparent object takes it", [&] { named("card").setAlpha(0); }, {100, 70}, "card"},
      {"a hidden one does not", [&] { named("card").setVisible(false); }, {100, 70}, "back"},
      {"a hint never does", [&] { named("card").makeIntangible(); }, {100, 70}, "back"},
      {"an object opts out alone", [&] { named("group").setTakesPointer(false); }, {320, 320}, "corner"},
      {"its children opt out alone", [&] { named("group").setChildrenTakePointer(false); }, {320, 320}, "group"},
      {"both", [&] { named("group").ignorePointer(); }, {320, 320}, "stage"},
      {"a button is taken as a whole", [&] { board->makeButton(); }, {100, 70}, "board"},
  };
  for (const auto& [why, change, point, target] : cases) {
    change();
    EXPECT_EQ(targetAt(point), target) << why;
    // A new board for the next case, since a change such as an alpha of 0 would otherwise carry
    // over.
    turn::run([&] { board->remove(); });
    turn::run([&] { board = &stage().add(createSymbol("t/board")); });
    board->setName("board");
  }
}

TEST_F(Pointing, TheThreeHitTestsAskDifferentQuestions) {
  Clip& back = named("back");
  Clip& ring = named("ring");
  EXPECT_TRUE(back.hitsShape({100, 100})) << "whatever covers it";
  back.setVisible(false);
  EXPECT_TRUE(back.hitsShape({100, 100})) << "even while hidden";
  EXPECT_TRUE(ring.hitsBox({448, 128}));
  EXPECT_FALSE(ring.hitsShape({448, 128})) << "the oval's corner";
  EXPECT_TRUE(ring.hitsShape({400, 129}));
  EXPECT_FALSE(named("card").overlaps(ring));
  // The ring's centre goes from 400 to 180, so it spans 130 to 230 and reaches 20 into the card,
  // which ends at 150.
  ring.setX(180);
  EXPECT_TRUE(named("card").overlaps(ring));
  EXPECT_EQ(named("masked").stageBounds(), (Rect{0, 400, 100, 100})) << "bounds end at the mask";
}

TEST_F(Pointing, EventsBubbleByPriorityAndAHandlerAddedTwiceRunsOnce) {
  Clip& card = named("card");
  listen(events::kPress, {&card, board, &stage()});
  for (int twice = 0; twice < 2; ++twice)
    hooks.on(
        card, events::kPress, [&] { journal.push_back("first"); }, 5);
  hooks.on(
      card, events::kPress, [&] { journal.push_back("urgent"); }, 9);
  display.runner.press(100, 70);
  EXPECT_THAT(news(),
              ElementsAre("urgent", "first", "press card of card", "press board of card", "press stage of card"));

  // Priority 1 puts this ahead of the board's journal listener, whose entry then shows that
  // `stopPropagation` spares the other handlers of the same object and ends only the way up.
  hooks.on(
      *board, events::kPress, [](Event& event) { event.stopPropagation(); }, 1);
  // At 7 it stands between "urgent" at 9 and "first" at 5, and cuts off what comes after it, on
  // the card as well as further up.
  hooks.on(
      card, events::kPress, [](Event& event) { event.stopImmediatePropagation(); }, 7);
  display.runner.press(10, 10);
  EXPECT_THAT(news(), ElementsAre("press board of back"))
      << "the board's own listeners still run; the stage hears nothing";
  display.runner.press(100, 70);
  EXPECT_THAT(news(), ElementsAre("urgent"));
}

TEST_F(Pointing, OverOutAndClickFollowTheTargetAndTheHandShowsOverButtons) {
  Clip& card = named("card");
  Clip& back = named("back");
  listen(events::kOver, {&card, &back});
  listen(events::kOut, {&card, &back});
  listen(events::kClick, {&card, &back});
  card.makeButton();
  display.runner.move(100, 70);
  EXPECT_THAT(news(), ElementsAre("over card of card"));
  EXPECT_TRUE(display.program.showsHandCursor());
  display.runner.move(110, 70);
  EXPECT_THAT(news(), ElementsAre());
  display.runner.press(110, 70);
  display.runner.move(10, 10);
  display.runner.release(10, 10);
  EXPECT_THAT(news(), ElementsAre("out card of card", "over back of back")) << "pressed and let go elsewhere: no click";
  EXPECT_FALSE(display.program.showsHandCursor());
  // The pointer already rests on the back, so the tap brings a click without another "over".
  display.tap({20, 20});
  EXPECT_THAT(news(), ElementsAre("click back of back"));
}

TEST_F(Pointing, AHandlerMayRemoveItsOwnClipOrAnAncestorAndTheStageStillHears) {
  // These references turn false once their clip is gone, so the handler can test them right after
  // the removals.
  const Ref<Clip> card = named("card");
  const Ref<Clip> outer = board;
  listen(events::kPress, {&stage()});
  hooks.on(*card, events::kPress, [&] {
    card->remove();
    outer->remove();
    journal.push_back(card || outer ? "still there" : "both gone");
  });
  display.runner.press(100, 70);
  // The target's name can still be read on the way to the stage, although the card has been
  // removed by then.
  EXPECT_THAT(news(), ElementsAre("both gone", "press stage of card"));
  EXPECT_FALSE(card);
  display.runner.press(100, 70);
  EXPECT_THAT(news(), ElementsAre("press stage of stage"));
}

TEST_F(Pointing, OneClipFollowsAtATimeAndAReleaseEndsNone) {
  Clip& card = named("card");
  Clip& ring = named("ring");
  // The finger is down at (60, 60) when the card starts to follow, which fixes the distance
  // between them: the move to (160, 70) shifts the card by (100, 10), and the release at (200, 90)
  // brings it to (140, 30).
  display.runner.press(60, 60);
  pointer().follow(card);
  display.runner.move(160, 70);
  EXPECT_EQ(card.position(), (Point{100, 10})) << "keeping its distance";
  display.runner.release(200, 90);
  EXPECT_EQ(card.position(), (Point{140, 30})) << "a release does not end it";

  // The rectangle spans x 300 to 500 and y 50 to 150 and bounds the clip's position, so (320, 40)
  // becomes (320, 50) and (700, 120) becomes (500, 120).
  pointer().follow(ring, {.centred = true, .within = Rect{300, 50, 200, 100}});
  EXPECT_EQ(ring.position(), (Point{400, 100})) << "taken while the finger is up, it waits where it lies";
  display.runner.press(320, 40);
  EXPECT_EQ(ring.position(), (Point{320, 50})) << "then comes onto the finger, inside its rectangle";
  display.runner.move(700, 120);
  EXPECT_EQ(ring.position(), (Point{500, 120}));
  EXPECT_EQ(card.position(), (Point{140, 30})) << "the first has stopped";
  EXPECT_EQ(pointer().follower(), &ring);

  turn::run([&] { ring.remove(); });
  display.runner.move(10, 10);
  EXPECT_EQ(pointer().follower(), nullptr) << "it went with the clip";

  // The finger has been down since the press at (320, 40); it is lifted here so that the card
  // starts to follow without one.
  display.runner.release(10, 10);
  pointer().follow(card);
  display.runner.press(300, 300);
  EXPECT_EQ(card.position(), (Point{140, 30})) << "a finger coming down far away does not pull it there";
  display.runner.move(310, 305);
  EXPECT_EQ(card.position(), (Point{150, 35})) << "it keeps its distance from where the finger came down";
}

TEST_F(Pointing, WhatAMaskLeavesOutIsNotDrawn) {
  // The zone is 200 wide but its mask only 100, so both points lie in the zone and only the left
  // one within the mask.
  const Picture& screen = display.runner.screen();
  EXPECT_EQ(screen.at(50, 450), 0xff00ff00u);
  EXPECT_NE(screen.at(150, 450), 0xff00ff00u);
}

}  // namespace
}  // namespace ladle
