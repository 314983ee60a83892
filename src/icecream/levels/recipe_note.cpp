#include "icecream/levels/recipe_note.h"

#include <string>

namespace ladle::icecream {
namespace {

constexpr int kDelayMax = 50;  // updates the note stays fully open
// The frames at which the opening note brings its cards into sight: the three on the right first, then the rest.
constexpr int kRightCardsFrame = 18;
constexpr int kLeftCardsFrame = 11;
constexpr int kFirstRightCard = 4;
constexpr int kLastCard = 6;

}  // namespace

RecipeNote::RecipeNote(Clip& note, const std::vector<int>& order) : note_(note), order_(order) {
  note.gotoAndStop(note.totalFrames());
}

void RecipeNote::press() {
  if (show_) {
    back_ = true;
    return;
  }
  show_ = true;
  back_ = false;
  delay_ = kDelayMax;
}

void RecipeNote::upd() {
  if (!show_ || !note_) return;
  int frame = note_->currentFrame();
  if (!back_ && frame == kRightCardsFrame) fillCards(kFirstRightCard, kLastCard);
  if (!back_ && frame == kLeftCardsFrame) fillCards(0, kFirstRightCard);
  frame += back_ ? 1 : -1;
  note_->gotoAndStop(frame);
  if (frame <= 0 && --delay_ <= 0) back_ = true;
  if (back_ && frame == note_->totalFrames()) show_ = false;
}

void RecipeNote::fillCards(int first, int last) {
  for (int card = first; card <= last && card < static_cast<int>(order_.size()); ++card) {
    Clip& picture = note_->child("crd" + std::to_string(card) + ".ico");
    picture.gotoAndStop(order_[card]);
    picture.child("num").gotoAndStop(card + 1);
  }
}

}  // namespace ladle::icecream
