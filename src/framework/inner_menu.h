#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "display/clip.h"

namespace ladle {

/// Drives a game's between-steps menu: a clip whose child `innerMenu` brings in the panel `menu` with its title and
/// the buttons Next, Menu and More games. The panel is armed and lettered when the menu clip shows its last frame.
class InnerMenu {
 public:
  /// `click` plays the game's button sound.
  InnerMenu(Clip& menu, std::string_view game, std::function<void()> click);

 private:
  void init();

  Ref<Clip> mc_;
  std::string game_;
  std::function<void()> click_;
  Hooks buttons_;
};

}  // namespace ladle
