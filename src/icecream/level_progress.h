#pragma once

#include "display/clip.h"
#include "icecream/interfaces.h"

namespace ladle::icecream {

/// The level's progress bar: a clip of 300 frames, from empty to full, that eases towards the progress.
class LevelProCtrl : public IUpdable {
 public:
  static constexpr int kFrames = 300;

  explicit LevelProCtrl(Clip& bar) : bar_(bar) {}

  /// One easing step: a fifth of the way and one frame more, never past the target.
  void upd() override;
  void proPlus();
  /// Starts again from empty, with a new step.
  void changeProStep(double step);
  void reset();
  double levelPro() const { return levelPro_; }

 private:
  Ref<Clip> bar_;
  double levelPro_ = 0;
  double levelProStep_ = 0;
};

}  // namespace ladle::icecream
