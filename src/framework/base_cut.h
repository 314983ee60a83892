#pragma once

#include <string>
#include <string_view>

#include "display/clip.h"
#include "platform/audio.h"

namespace ladle {

class Lines;

/// How one game's cut gesture differs from the others'.
struct CutRules {
  std::string game;      ///< whose bus hears of its progress
  double lineWidth = 5;  ///< of the white stroke
};

/// A straight or crooked cut on a step animation: it holds the animation until the finger, held down, has left
/// the points `point_0`, `point_1`, ... in order, then counts one unit and lets the animation go on. The points
/// passed stay passed when the finger is lifted, so a cut may take several strokes. `ArrowCut` is the same with
/// four points.
class BaseCut : public Clip {
 public:
  static constexpr std::string_view CUT_DOWN = "cutDown";

  BaseCut(const Seed& seed, CutRules rules);

  /// A library sound that loops while the finger is down.
  void cutWithMusic(std::string_view musicName = "cutMusic") { cutMusic_ = musicName; }
  int passed() const { return step_; }

 protected:
  void retiring() override;

 private:
  void structInit();
  void arm();
  void begin(Point finger);
  void leave(int point);
  void lift();
  void disarm();
  void complete();

  CutRules rules_;
  std::string cutMusic_;
  Audio::Channel sound_ = Audio::kNoChannel;
  int pointNum_ = 0;
  int step_ = 0;
  Ref<Lines> line_;
  Hooks armed_{watch()};
  Hooks stroke_{watch()};
};

/// The four-point cut: a `BaseCut` on a symbol that places `point_0` to `point_3`.
using ArrowCut = BaseCut;

}  // namespace ladle
