#pragma once

#include <deque>
#include <functional>

#include "display/clip.h"
#include "display/hooks.h"
#include "promo/more_games/game_info.h"
#include "promo/more_games/list_scroll.h"

namespace ladle {

/// The list on the display: the skin with its header and arrows, and the pool of rows that scroll beneath them. It
/// is laid out for 1280 by 960 and stretched over the whole display.
class MoreGamesView {
 public:
  static constexpr std::string_view kSkin = "promo/McMoreGamesAppSkin";
  static constexpr std::string_view kRow = "promo/McMoreGamesAppBtn";
  static constexpr double kDesignWidth = 1280;
  static constexpr double kDesignHeight = 960;

  struct Links {
    std::function<const GameInfo*(int index)> record;
    std::function<void(const GameInfo&)> tapped;
    std::function<void()> closed;  ///< the close button was released
  };

  explicit MoreGamesView(Links links);

  void setCount(int games) { scroll_.setCount(games); }
  /// Every row again, after the list or an icon has changed.
  void redraw();
  void show(Node& root);
  void hide();
  bool isOpen() const;
  const ListScroll& scroll() const { return scroll_; }
  Clip& skin() const { return *skin_; }

 private:
  struct Row {
    Ref<Clip> clip;
    int index = 0;
  };

  void makeRows();
  void redrawRow(Row& row);
  void recycle(bool toBottom);
  void frame();
  void rowReleased(Row& row, Event& event);
  void animateSpinners();

  Links links_;
  Owned<Clip> offDisplay_;
  Ref<Clip> skin_;
  Ref<Node> rows_;  ///< inner holder, at the list position
  std::deque<Row> pool_;
  ListScroll scroll_;
  Ref<Node> root_;
  Clip* lastPressed_ = nullptr;
  int spinnerFrame_ = 1;
  Hooks hooks_;
  Hooks rootHooks_;
};

}  // namespace ladle
