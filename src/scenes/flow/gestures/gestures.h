#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "display/hooks.h"
#include "scenes/flow/gestures/options.h"

namespace ladle {

class Gesture;
class Scene;

using gesture::Advance;
using gesture::Follower;
using gesture::Reach;
using gesture::Tilt;

/// The instance name of the tool that follows the finger.
inline constexpr std::string_view kFollowerName = "gensui";

/// The gestures that a scene can wait for. Arming one stops the scene and ends the one before.
class Gestures {
 public:
  explicit Gestures(Scene& scene);

  // These end by themselves, and the scene plays on.

  void tap(std::string_view child, gesture::Tap options = {});
  /// A tap on one of several children; its number, from 1, goes into `choice` before `then` runs.
  void pick(std::initializer_list<std::string_view> children, int& choice, Cue sound = {}, gesture::Action then = {});
  void pick(std::span<const std::string_view> children, int& choice, Cue sound = {}, gesture::Action then = {});
  /// The item is pressed and dragged onto the target's shape, and is hidden there; let go earlier, it goes home. The
  /// hint `tip` and the item's `_shadow` show while it waits, `tip2` while it is held.
  void drop(std::string_view item, gesture::Drop options = {});
  /// Takes two frames: pressing the item plays on to the next, which must stop; reaching the target's bounds plays
  /// on from there, and letting go earlier returns to this frame.
  void dragInto(std::string_view item, std::string_view target);
  /// The item follows the pointer from now on, without a press, until a move reaches the target, or `orTarget` when
  /// one is given: a move that reaches both ends it once. The item's `_shadow`, if the scene has one, goes at once.
  void carry(std::string_view item, gesture::Carry options);
  /// A press on the zone puts the item in the finger, to be carried as `carry` does. The hint `tip1` shows until the
  /// press, `tip2` after it.
  void pickUp(std::string_view zone, std::string_view item, gesture::Carry options);
  /// A move over one mark and, any time later, over the other.
  void swipe(gesture::Swipe options = {});
  void moveOver(std::string_view zone, gesture::MoveOver options = {});
  /// Ten moves over `mc`, with the tool in hand.
  void turn();
  /// Moves over the handle `mc.aa` step `mc`.
  void knob(gesture::Knob options = {});
  /// Steps the scene ten times a second while the device is tipped; `daomc` shows its frame 2 meanwhile.
  void pour(gesture::Pour options);
  /// Until the device is turned by this many degrees: positive to the left.
  void tilt(int degrees);
  /// Until one reading leans sideways within the range; unlike `tilt`, the other axes play no part.
  void lean(gesture::Lean options);

  // These move the scene along until the script of a later frame ends them or arms another.

  /// One move in four over the zone, by chance, steps the scene. Ended by `endRub`.
  void rub(gesture::Rub options);
  /// The scene plays on a moment later.
  void endRub();
  /// Moves over the zone advance the scene: stirring, cranking, grating, spreading.
  void stir(gesture::Stir options);
  /// Moves over the `aa` of the hand in sight play the scene on to its next stop, and the other hand comes up.
  void knead(gesture::Knead options);
  /// Each shake plays the scene on to its next stop.
  void shake(gesture::Shake options = {});

  /// The tool is taken at once; the scene steps a frame for every so many ticks that it is held over the zone. Ended
  /// by the script of a later frame.
  void hold(gesture::Hold options);

  /// Ends the armed gesture and leaves the scene as it is.
  void end();
  /// Ends the armed gesture and plays on.
  void finish();

  /// Puts a child, if the scene has it, in the player's hand: it follows the pointer and takes no presses.
  void follow(std::string_view tool = kFollowerName, bool swings = false);
  /// Whatever of this scene follows the pointer stays where it is.
  void letGo();
  /// Ends everything.
  void clear();

 private:
  template <class T, class... Arguments>
  void arm(Arguments&&... arguments) {
    end();
    armed_ = std::make_shared<T>(scene_, std::forward<Arguments>(arguments)...);
  }

  Scene& scene_;
  std::shared_ptr<Gesture> armed_;
  Hooks pause_;
};

}  // namespace ladle
