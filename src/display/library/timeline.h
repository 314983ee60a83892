#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/clip.h"
#include "display/library/easing.h"
#include "display/library/markup.h"
#include "display/text/text_style.h"
#include "display/zone.h"

namespace ladle {

/// Frames from `first` to `last`, both included.
struct Span {
  int first = 1;
  int last = 1;

  bool contains(int frame) const { return frame >= first && frame <= last; }
};

/// One entry of a layer's `keys`: some properties go to new values during a span, or jump there on a single frame.
struct Change {
  /// The pose with this change's values in it.
  Pose target(Pose from) const;
  /// How far the change has come on a frame, before easing.
  double timeAt(int frame) const;

  Span span;
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha, frame;
  std::optional<ColourTransform> colour;
  Easing easing;
  double arc = 0;  ///< how high the way bulges
};

/// A movement in its own time, laid over a layer's pose: an entrance, an exit, a reaction or a loop.
struct Motion {
  /// An entrance from the hand sets out from `start`, the way from the let-go place, instead of the offset's `x` and
  /// `y`; it turns, grows and fades from the offset still.
  Pose arriving(int age, std::optional<Point> start = std::nullopt) const;
  Pose leaving(int age) const;
  Pose looping(int age) const;
  bool answers(int frame) const;

  Pose offset;
  int ticks = 8;
  int delay = 0;
  int every = 0;  ///< a loop plays once in this many ticks and rests in between; 0 for without a rest
  Easing easing;
  double arc = 0;
  std::vector<Span> on;   ///< the frames that set off a reaction; all when empty
  bool fromHand = false;  ///< an entrance that sets out from where the finger just let a carried thing go, if it did
};

enum class PointerUse { Both, Whole, Children, None };

struct Layer {
  /// The number of the span that holds a frame, or -1.
  int spanAt(int frame) const;
  Pose poseAt(int frame) const;
  /// The frame that the placed clip is held on, if the layer decides that.
  std::optional<int> shownFrameAt(int frame) const;
  double glideShare(int age) const;
  bool movesByItself() const { return enter || loop || react || glide > 0; }

  // What it places: a symbol, a group of layers, a zone or a text field.
  std::string symbol;
  Variables parameters;
  std::shared_ptr<const Timeline> group;
  std::optional<Zone::Shape> zone;
  std::shared_ptr<const TextStyle> text;

  std::string name;
  std::vector<Span> spans;
  Pose pose;
  Point pivot;
  std::vector<Change> changes;
  std::optional<int> frame;
  bool inStep = false;  ///< a group whose layers run on the frames of this timeline
  int glide = 0;        ///< ticks over which the picture follows a change of pose
  std::shared_ptr<const Motion> enter, leave, loop, react;
  std::shared_ptr<const Layer> mask;
  std::vector<Filter> filters;
  PointerUse pointer = PointerUse::Both;
  bool hidden = false;
  Where where;
};

/// A symbol with its parameters worked out, ready to be played. See docs/timelines.md.
struct Timeline {
  /// One frame that shows one thing.
  static std::shared_ptr<Timeline> of(Layer content);

  bool stopsOn(int frame) const;
  int labelFrame(std::string_view label) const;

  std::string symbol;
  int frames = 1;
  int firstFrame = 1;
  int loopsTo = 1;
  bool button = false;
  std::vector<int> stops;
  std::vector<FrameLabel> labels;
  std::vector<Layer> layers;
};

}  // namespace ladle
