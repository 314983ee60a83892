/*
 * Changes the screen at frame 15 and parks itself at its last frame, where it also starts, so it
 * stays open until show().
 */
#include "icecream/zat.h"

#include "icecream/app.h"

namespace ladle::icecream {
namespace {

constexpr int kClosed = 15;

}  // namespace

Zat::Zat() : Clip("icecream/McZatWin") {
  gotoAndStop(totalFrames());
  at(kClosed, [this] { toGame ? Main::INS().toGame() : Main::INS().toMainMenu(); });
  at(totalFrames(), [this] {
    stop();
    Main::INS().parkCurtain();
  });
}

void Zat::show() {
  Main::INS().showCurtain(*this);
  gotoAndPlay(1);
}

}  // namespace ladle::icecream
