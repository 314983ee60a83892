#pragma once

#include <optional>
#include <vector>

#include "display/geometry.h"
#include "icecream/levels/recipe_note.h"
#include "icecream/levels/wobbles.h"
#include "icecream/mini_game.h"

namespace ladle::icecream {

/// Follow the recipe: the child drags seven ingredients from the counter into the bowl in the order the note on the
/// wall shows, which is new each time. A right one lies in the bowl as a band of its own; a wrong one empties the
/// bowl and the recipe starts again from the first ingredient.
class MiniGameRecipe : public MiniGame {
 public:
  explicit MiniGameRecipe(Node& container);

  /// The state, then the note and the wobbles.
  void upd() override;
  void mDown() override;
  void mUp() override;

 protected:
  void stateFinal() override;

 private:
  struct Ingredient {
    int id;
    Ref<Clip> clip;
  };

  void stateGame();
  void showCarried();
  void drop(const Ingredient& dragged);
  void putIn(int id);
  /// The ingredient, let go over the bowl, tips its mouth down there and pours, then lifts away.
  void pourIn(int id);
  /// The pouring ingredient's way from where it was let go to its place over the bowl's mouth.
  void glidePour();
  /// A wrong ingredient: the bowl empties and every ingredient is back on the counter.
  void startAgain();
  /// The way to the bowl from the ingredient that is next, here and in the hint box, while the level waits.
  void showLead();

  std::vector<Ingredient> ingredients_;
  std::optional<Ingredient> dragged_;
  std::vector<int> queue_;
  int productNeedIndex_ = 0;
  Point pourFrom_;
  RecipeNote note_;
  Wobbles wobbles_;
  bool playing_ = true;
};

}  // namespace ladle::icecream
