#pragma once

#include <functional>

namespace ladle {

/// How the more-games column moves: dragged, flung, or pushed by a held arrow, over a pool of rows that are recycled
/// two at a time. Distances are design pixels of the 1280 by 960 list; positive speeds move the rows up, toward later
/// games.
class ListScroll {
 public:
  static constexpr int BTN_H = 128;
  static constexpr int BTN_BORDER_OFFSET = 75;
  static constexpr int BTN_SCROLL_SPD = 36;
  static constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
  static constexpr int kPoolSize = 11;
  static constexpr double kTopPosition = 3 * BTN_H;  ///< the first row's top at design y 116
  /// The recycle counter runs a row behind the position, so that it passes 256 just as the first row's top would
  /// sink below its place, and -256 just as the two top rows have left the window. (Four rows, as it might be
  /// read, would hold the list at the top for ever.)
  static constexpr double kStartCounter = 2 * BTN_H;

  /// Told when a row is recycled: the pool's first row goes to the bottom (true) or its last to the top (false).
  std::function<void(bool toBottom)> recycle;

  void setCount(int games) { games_ = games; }
  int count() const { return games_; }

  void press(int pointerY);
  void release();
  /// Still, and no longer pressed: the list as it is shown or hidden.
  void halt();
  /// -1 for the up arrow, +1 for the down arrow.
  void holdArrow(int direction) { arrowSpeed_ = direction * BTN_SCROLL_SPD; }
  /// One frame, with the pointer's height on the stage as a whole number.
  void frame(int pointerY);

  double position() const { return position_; }
  int top() const { return top_; }
  bool dragging() const { return dragging_; }
  bool upArrowShown() const;
  bool downArrowShown() const;

  /// One step of the rows by d pixels, recycling where the counter says so.
  void moveStep(double d);

 private:
  void shiftTop2Bot();
  void shiftBot2Top();

  int games_ = 0;
  double position_ = kTopPosition;
  double counter_ = kStartCounter;
  int top_ = 0;
  double speed_ = 0;
  double strongest_ = 0;
  int arrowSpeed_ = 0;
  int lastY_ = 0;
  bool pressed_ = false;
  bool pressedBefore_ = false;
  bool dragging_ = false;
};

}  // namespace ladle
