#pragma once

#include <functional>
#include <string_view>

#include "scenes/flow/scene_sounds.h"

/// How a scene varies a gesture. Texts are instance names or paths of the scene's children, and are not copied: give
/// literals. `sound` plays, and `then` runs, when the gesture is done; `eachStep` runs after each counted input.
namespace ladle::gesture {

using Action = std::function<void()>;

/// What the tool `gensui` does around a tap, if the scene has one.
enum class Follower {
  None,
  Stays,  ///< follows and swings, and goes on doing so afterwards
  LetGo,  ///< stops following at the tap
};

/// What a counted input does to the scene.
enum class Advance { Step, PlayOn, Nothing };

/// When the pointer has reached a target.
enum class Reach {
  CentredRect,  ///< strictly inside the rectangle of its size around its position
  Shape,
};

enum class Tilt { Left, Right };

struct Tap {
  Cue sound;
  bool byMove = false;        ///< a move over the child will do
  bool byClick = false;       ///< it takes a release too
  bool showsPressed = false;  ///< the child goes to its frame 2
  Follower follower = Follower::None;
  bool playsOn = true;
  Action then;
};

struct Drop {
  std::string_view target = "hit";
  Cue sound = restarted("Tan");
  Action then;
};

struct Carry {
  std::string_view target;
  std::string_view orTarget;  ///< another target that will do as well; reaching both at once counts once
  Reach reach = Reach::CentredRect;
  bool centred = true;  ///< otherwise the item keeps its distance from the pointer
  Cue sound;
  bool playsOn = true;
  Action then;
};

struct Swipe {
  std::string_view from = "mc.aa_0";
  std::string_view to = "mc.aa";
  Cue sound;
  Action then;
};

struct MoveOver {
  int count = 1;
  Cue sound;
  Action then;
};

struct Knob {
  bool toLastFrame = false;  ///< otherwise one move turns it
  int restsOn = 1;           ///< the knob's frame afterwards; 0 leaves it
  Cue sound = "Jiqi";
  Action eachStep;
  Action then;
};

struct Rub {
  std::string_view zone = "g";
  std::string_view sound;  ///< kept up while rubbing
  Action eachStep;
  // Where the scene has a gauge `loading`, it fills between these labels.
  std::string_view from;
  std::string_view until;
  int gaugeWidth = 100;
};

struct Stir {
  std::string_view zone = "g";
  std::string_view tool;  ///< follows the pointer
  std::string_view box;   ///< holds the tool inside its centred rectangle
  int movesPerStep = 1;
  Advance advance = Advance::Step;
  std::string_view loop;        ///< sounds all along
  std::string_view loopInside;  ///< sounds while the pointer moves inside the zone's centred rectangle
  Cue stepSound;
  Action eachStep;
};

struct Pour {
  std::string_view until;  ///< a label
  std::string_view sound;  ///< sounds while it pours
  Tilt toward = Tilt::Left;
  Action eachStep;
};

/// A tool held pressed over a zone: a spray can over a tin. `tip` calls it over the zone while it is held elsewhere,
/// `tip2` shows above it while it is let go.
struct Hold {
  std::string_view tool;
  std::string_view zone;   ///< the tool's position must lie strictly inside the zone's centred rectangle
  std::string_view jet;    ///< a child of the tool, seen while it is held
  int ticksPerStep = 8;    ///< held over the zone, counted afresh at each press
  std::string_view sound;  ///< once a press, and cut off when the tool is let go
};

/// A sideways reading, in g, within `from` to `to`, both included.
struct Lean {
  double from;
  double to;
  Cue sound;
  Action then;
};

struct Knead {
  std::string_view left = "mc_left";
  std::string_view right = "mc_right";
  std::string_view until;  ///< the label of the last press, which ends the kneading without a swap
  Cue sound;               ///< on every other press
};

struct Shake {
  Cue stepSound;
  Action eachStep;
};

}  // namespace ladle::gesture
