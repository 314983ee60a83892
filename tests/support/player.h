#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "display/clip.h"
#include "support/hands.h"

namespace ladle {

/// Plays as a child does: with a finger and by moving the device, copying whatever hint is on the screen.
class Player {
 public:
  using Goal = std::function<bool()>;

  explicit Player(HeadlessRunner& runner) : own_(std::make_unique<HeadlessHands>(runner)), hands_(*own_) {}
  explicit Player(Hands& hands) : hands_(hands) {}

  /// Copies hints until the goal is reached. Throws, saying where, if the game stops showing any or gets nowhere.
  void playUntil(const Goal& goal);
  /// Does nothing until the goal is reached. Throws if it is not.
  void waitUntil(const Goal& goal, int mostFrames = 600);
  void wait(int frames);
  /// Copies the topmost hint once. False when there is none.
  bool copyHint();

  /// The object at a path from the document clip ("main.stepMC.mc"), or null.
  static Clip* find(std::string_view path);
  /// The frame of the game's step host `main`, which tells the title, the menu, the steps and the table apart; 0
  /// before it is there.
  static int hostFrame();
  /// Whether it is there and can be seen.
  static bool sees(std::string_view path);
  /// The topmost hint that can be seen, or null.
  static Clip* hint();
  /// The topmost hint that can be seen in a part of the stage, or null.
  static Clip* hint(Node& in);
  /// How many hints' hands can be seen in a part of the stage, to tell that a child is shown one thing at a time.
  static int handsSeen(const Node& node);
  /// A place where a finger really reaches the object. Throws when it is covered or off the stage.
  static Point pointOn(const Node& node);

  void tap(Point point);
  void tap(std::string_view path);
  /// Presses, moves at a child's pace and lets go.
  void drag(Point from, Point to);
  /// The whole stroke between two frames.
  void flick(Point from, Point to);
  /// The parts of a drag.
  void press(Point point);
  void slideTo(Point point);
  void release();
  /// Tips the device towards a sideways reading (positive is left) for one frame.
  void lean(double towards);

  /// Plays a moment of a step that no hint shows, as a child who has watched its hint once; false when there is none.
  /// `playUntil` turns to it whenever no hint shows.
  std::function<bool()> ownWay;
  /// Runs after every frame, and whenever the player has found a new hint to copy.
  std::function<void()> onFrame;
  std::function<void(const Clip& hint)> onHint;

 private:
  void copy(Clip& hint);
  void circle(const Clip& hint);
  void shake();

  std::unique_ptr<Hands> own_;
  Hands& hands_;
  Point finger_;
  double lean_ = 0;
  long frames_ = 0;
  Ref<Clip> lastHint_;
};

}  // namespace ladle
