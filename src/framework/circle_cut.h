#pragma once

#include <functional>
#include <string_view>

#include "display/clip.h"

namespace ladle {

class Lines;

/// How one game's circle gesture is traced and what it does when it is done.
struct CircleRules {
  using Completed = std::function<void(Node& cut)>;
  enum class Form {
    Points,  ///< leave `point_0`, `point_1`, ... in order, with the finger down
    Path,    ///< keep the finger on the child `path` until it has been followed to its last frame, in one stroke
  };
  Form form = Form::Points;
  double lineWidth = 12;
  /// Counts the progress and lets the step go on: the gesture does not play its parent itself.
  Completed completed;
};

/// A figure traced round on a step animation: stirring, or a cut round a cake.
class CircleCut : public Clip {
 public:
  static constexpr std::string_view CUT_OVER = "cutOver";

  CircleCut(const Seed& seed, CircleRules rules);

  void begin();
  void remove();

 private:
  void leave(int point);
  void followPath();
  void complete();

  CircleRules rules_;
  int pointNum_ = 0;
  int step_ = 0;
  Ref<Lines> line_;
  Hooks armed_{watch()};
  Hooks stroke_{watch()};
};

}  // namespace ladle
