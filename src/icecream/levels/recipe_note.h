#pragma once

#include <vector>

#include "display/clip.h"

namespace ladle::icecream {

/// The recipe note on the wall: folded until pressed, then it opens a frame an update, filling its cards with the
/// ingredients in the recipe's order as they come into sight, stays open for a while and folds back by itself. A
/// press while it shows folds it at once.
class RecipeNote {
 public:
  /// `order` is the recipe, ingredient identifiers from 1 to 7; it outlives the note.
  RecipeNote(Clip& note, const std::vector<int>& order);

  void press();
  /// One update, while it shows.
  void upd();
  bool showing() const { return show_; }
  bool folded() const { return !show_; }

 private:
  void fillCards(int first, int last);

  Ref<Clip> note_;
  const std::vector<int>& order_;
  bool show_ = false;
  bool back_ = false;
  int delay_ = 0;
};

}  // namespace ladle::icecream
