#pragma once

#include "bonus/kit/bonus_rules.h"

namespace ladle {

class BusEventListener;
class Clip;
class Node;
class SoundManager;

/// What a bonus game's steps, drivers and gestures share while it runs: its rules, sounds and bus, the play flag
/// that lets a step's animation go on, and the hand-hint flag. The game's entry is one; its parts find it above them.
class BonusPlay {
 public:
  explicit BonusPlay(const BonusRules& rules) : rules_(rules) {}

  /// The game around a node of its display, or null.
  static BonusPlay* of(const Node& node);

  const BonusRules& rules() const { return rules_; }
  SoundManager& sounds() const;
  BusEventListener& bus() const;
  void sfx(int num, int guard) const;

  /// While set, the step's animation may play on.
  bool flaPlay = true;
  bool showHandHint = false;
  void showHands(bool shown) { showHandHint = shown; }
  /// A gesture is done: the animation plays on, the hint shows again, and the bar moves by one.
  void animateNext();
  /// Makes a press on a button open "more games", once however often it is asked.
  virtual void armMoreGames(Clip& button) = 0;

 protected:
  virtual ~BonusPlay() = default;

 private:
  const BonusRules& rules_;
};

}  // namespace ladle
