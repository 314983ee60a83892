/*
 * Plays the level in which seven ingredients must go into the bowl in the order given by a note. A
 * test first reads the order off the opened note, then either copies the hints or carries
 * ingredients by hand, rightly or wrongly. The bowl's bands, the progress, the pouring clip and
 * the ingredients' visibility tell what the level made of it. Ingredient numbers run from 1 to 7
 * throughout and also serve as frame numbers of the pictures, while positions in the order start
 * at 0.
 */
#include <string>
#include <vector>

#include "icecream_fixture.h"

namespace ladle::icecream {
namespace {

constexpr int kRecipeLevel = 10;
// Listed in the order of the ingredient numbers, so number 1 is at index 0 and the eggs are number
// 6.
const char* const kIngredients[] = {"flour", "sugar", "salt", "powder", "oil", "eggs", "milk"};

/// The recipe level, reached in the game by leaving the levels before it unfinished, so that the overlay's hint
/// box shows its card.
struct Recipe : IceCreamGame {
  // Runs before any test body, so each test begins on the recipe level with its clip at frame 16.
  Recipe() {
    while (level() < kRecipeLevel) {
      game().levelNow()->skip();
      passTheWindow();
    }
    player.waitUntil([this] { return mc().currentFrame() == 16; });
  }
  MiniGame& recipe() { return *game().levelNow(); }
  Clip& mc() { return recipe().mc(); }
  Clip& ingredient(int id) { return mc().child(kIngredients[id - 1]); }
  Point onStage(const Node& node) { return node.toStage({}); }
  Point bowl() { return onStage(mc().child("bowl")); }
  // Only a fully opaque band counts, so an ingredient whose band is still fading in or out is not
  // in the bowl.
  bool inBowl(int id) { return mc().child("bowl.contents.p" + std::to_string(id)).alpha() == 1; }
  int bandsInBowl() {
    int bands = 0;
    for (int id = 1; id <= 7; ++id) bands += inBowl(id);
    return bands;
  }
  /// The ingredient whose way to the bowl the level shows, or 0.
  int led() {
    // Gives the lowest number if several ways were shown at once.
    for (int id = 1; id <= 7; ++id) {
      if (Player::sees("game.levels.level.lead" + std::to_string(id))) return id;
    }
    return 0;
  }
  Clip& noteClip() { return mc().child("note"); }
  /// Opens the note as a child does and reads the order off its cards.
  std::vector<int> readNote() {
    // The note plays backwards to open: its last frame is folded and frame 1 is open. The cards
    // are read on frame 1, and the note is left open on return.
    player.tap(Player::pointOn(noteClip()));
    player.waitUntil([this] { return noteClip().currentFrame() == 1; });
    std::vector<int> order;
    for (int card = 0; card < 7; ++card) {
      const Clip& picture = noteClip().child("crd" + std::to_string(card) + ".ico");
      // The number on a card is its place in the recipe, while the frame of its picture is the
      // ingredient itself.
      EXPECT_EQ(picture.child("num").currentFrame(), card + 1) << "card " << card;
      order.push_back(picture.currentFrame());
    }
    return order;
  }
  void carry(int id, Point to) { player.drag(Player::pointOn(ingredient(id)), to); }
};

TEST_F(Recipe, IsPlayedByCopyingItsHintsWhichAlwaysLeadFromTheNextIngredient) {
  const std::vector<int> order = readNote();
  std::vector<int> sorted = order;
  std::ranges::sort(sorted);
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "each ingredient once";
  std::vector<int> led;
  const Clip& card = overlayButton("hintBox").child("recipe.carry.next");
  player.onHint = [&](const Clip& hint) {
    // With seven hints recorded, the index below would run past the end of the order, so hints
    // after completion are passed over.
    if (recipe().pro() >= 100) return;
    // The hints seen so far give the index of the next ingredient. A hint repeated for the same
    // ingredient would shift it and fail the comparison.
    const int next = order[led.size()];
    // The local list hides the method of the same name, hence the explicit this.
    led.push_back(this->led());
    EXPECT_EQ(card.currentFrame(), next) << "the hint box carries the next ingredient";
    // The start of the way is known inside the hint, so it is turned into a stage point before
    // being tested against the ingredient's shape.
    EXPECT_TRUE(ingredient(next).hitsShape(hint.toStage(hint.child("from").position())))
        << "the way starts on " << kIngredients[next - 1];
    shoot(std::to_string(led.size()) + ": " + kIngredients[next - 1]);
  };
  long frame = 0;
  player.onFrame = [&] {
    if (recipe().pro() >= 100 && ++frame % 8 == 0) shoot("final @" + std::to_string(frame));
  };
  player.playUntil([this] { return windowOpen(); });
  player.onFrame = nullptr;
  saveSheet("level10.png");
  EXPECT_EQ(led, order);
  EXPECT_EQ(bandsInBowl(), 7);
  EXPECT_TRUE(game().winLoad().showWellDone);
  EXPECT_TRUE(played("Sfx_drag") && played("Sfx_drop") && played("Sfx_vanilla") && played("ketchup"));
}

TEST_F(Recipe, AWrongIngredientEmptiesTheBowlAndTheSameRecipeStartsAgain) {
  const std::vector<int> order = readNote();
  // Lets the note fold away before anything is carried.
  player.waitUntil([this] { return noteClip().onLastFrame(); }, 120);
  for (int right = 0; right < 3; ++right) carry(order[right], bowl());
  ASSERT_EQ(bandsInBowl(), 3);
  // Three sevenths, about 42.86.
  ASSERT_DOUBLE_EQ(recipe().pro(), 3 * 100.0 / 7);
  shoot("three in");
  // The fourth ingredient is due, and this is the sixth, so it is surely wrong.
  carry(order[5], bowl());
  for (int i = 0; i < 3; ++i, player.wait(4)) shoot("wrong, +" + std::to_string(4 * i));
  saveSheet("level10_wrong.png");
  EXPECT_NE(noteClip().scaleX(), 1) << "the folded note jiggles, to be looked at again";
  EXPECT_EQ(recipe().pro(), 0);
  EXPECT_EQ(game().levelPro().levelPro(), 0) << "the progress bar is empty again";
  EXPECT_EQ(bandsInBowl(), 0);
  EXPECT_TRUE(played("Sfx_overSave"));
  for (int id = 1; id <= 7; ++id) EXPECT_TRUE(ingredient(id).visible()) << kIngredients[id - 1] << " is back";
  EXPECT_EQ(led(), order[0]) << "the recipe starts again from its first ingredient";
  player.wait(60);
  EXPECT_EQ(readNote(), order) << "the recipe is the same";
}

TEST_F(Recipe, AnIngredientLetGoAwayFromTheBowlGoesBackAndCountsNothing) {
  const std::vector<int> order = readNote();
  // Below another ingredient's place, away from the bowl.
  const Point away = onStage(ingredient(order[1])) + Point{0, 240};
  carry(order[0], away);
  EXPECT_EQ(recipe().pro(), 0);
  EXPECT_EQ(bandsInBowl(), 0);
  EXPECT_TRUE(ingredient(order[0]).visible());
  EXPECT_FALSE(mc().child("cur").visible());
  EXPECT_NE(ingredient(order[0]).scaleX(), 1) << "it jiggles as it lands";
  player.wait(8);
  EXPECT_EQ(std::pair(ingredient(order[0]).scaleX(), ingredient(order[0]).scaleY()), std::pair(1.0, 1.0))
      << "and comes to rest at its own size";
  // Tried again to show that the miss did not count as a wrong choice: the same ingredient is
  // still the one awaited.
  carry(order[0], bowl());
  EXPECT_TRUE(inBowl(order[0]));
}

// A right ingredient is not seen to drop whole into the bowl: it rises over the bowl's mouth, tips and pours, and
// goes; one let go anywhere else pours nothing.
TEST_F(Recipe, ARightIngredientPoursItselfInOverTheBowlAndGoes) {
  const std::vector<int> order = readNote();
  Clip& pour = mc().child("pour");
  const Clip& what = pour.child("what");
  // The second ingredient comes too early into an empty bowl. The pouring clip rests on its last
  // frame, so staying there means that nothing poured.
  carry(order[1], bowl());
  EXPECT_TRUE(pour.onLastFrame()) << "the wrong one, put back, poured nothing";
  player.wait(60);
  carry(order[0], bowl());
  ASSERT_FALSE(pour.onLastFrame());
  EXPECT_EQ(what.currentFrame(), order[0]);
  // The stream becomes visible only once the ingredient has tipped, so its rotation and height are
  // measured from then on.
  player.waitUntil([&] { return pour.child("flow").alpha() > 0; }, 10);  // something runs out of it
  EXPECT_GT(what.rotation(), 90) << "tipped";
  EXPECT_LT(what.toStage({}).y, bowl().y) << "over the bowl, above its middle";
  player.waitUntil([&] { return pour.onLastFrame(); }, 30);
  EXPECT_EQ(what.alpha(), 0) << "then it has gone";
}

// Let go low on the glass, an ingredient still tips out over the rim, never inside the bowl; the eggs crack there and
// their shells are laid on the counter beside it until the bowl is emptied again.
TEST_F(Recipe, WhereverItIsLetGoOnTheBowlAnIngredientPoursOverTheRimAndTheEggShellsAreLaidAside) {
  const std::vector<int> order = readNote();
  player.waitUntil([this] { return noteClip().onLastFrame(); }, 120);
  const Clip& pour = mc().child("pour");
  const Clip& shells = mc().child("shells");
  const Point low = bowl() + Point{0, 80};
  const double rimTop = bowl().y - 120;
  // Index of the eggs in the order, counted from 0.
  const auto eggs = std::ranges::find(order, 6) - order.begin();
  // With the eggs at index 4 at the latest, the one due next is at index 5 or before, so the last
  // ingredient, at index 6, is certain to be wrong.
  ASSERT_LT(eggs, 5) << "the seed leaves two ingredients after the eggs, one of them wrong";
  // Carries everything up to and including the eggs. The shells are checked at the top of each
  // pass, hence before the eggs go in.
  for (long i = 0; i <= eggs; ++i) {
    EXPECT_EQ(shells.currentFrame(), 1) << "no shells before the eggs";
    carry(order[i], low);
    player.waitUntil([&] { return pour.child("flow").alpha() > 0; }, 10);
    EXPECT_LT(pour.child("what").toStage({}).y, rimTop) << kIngredients[order[i] - 1] << " tips over the rim";
    player.waitUntil([&] { return pour.onLastFrame(); }, 30);
  }
  player.waitUntil([&] { return shells.onLastFrame(); }, 30);
  EXPECT_GT(shells.toStage({}).x, bowl().x + 200) << "the shells lie beside the bowl";
  carry(order[6], bowl());
  EXPECT_EQ(shells.currentFrame(), 1) << "a wrong ingredient empties the bowl, and the eggs are whole again";
}

TEST_F(Recipe, TheNoteStaysOpenForFiftyUpdatesAndAPressWhileItShowsFoldsIt) {
  const int folded = noteClip().totalFrames();
  EXPECT_EQ(noteClip().currentFrame(), folded);
  readNote();
  int open = 0;
  while (noteClip().currentFrame() == 1) ++open, player.wait(1);
  // The extra one is the frame on which readNote() already found the note open.
  EXPECT_EQ(open, 1 + 50) << "it comes to its open frame and stays there for fifty updates more";
  player.waitUntil([&] { return noteClip().currentFrame() == folded; });
  player.tap(Player::pointOn(noteClip()));
  // Catches the note halfway, with its frame still falling towards 1. The tap must turn it round,
  // so the frame has to rise.
  player.waitUntil([this] { return noteClip().currentFrame() < 12; });
  const int opening = noteClip().currentFrame();
  player.tap(Player::pointOn(noteClip()));
  EXPECT_GT(noteClip().currentFrame(), opening) << "it folds back at once";
  player.waitUntil([&] { return noteClip().currentFrame() == folded; });
  // Makes sure the note stays folded and does not open again by itself.
  player.wait(10);
  EXPECT_EQ(noteClip().currentFrame(), folded);
}

}  // namespace
}  // namespace ladle::icecream
