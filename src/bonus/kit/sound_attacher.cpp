/*
 * Turns frame labels into sound effects. Labelled frames of the step clip get a callback that
 * plays the number in the label, while looping children are advanced by a tick hook on the step
 * clip and checked for a label after each move. Both ways read the number with cueNumber and leave
 * repeats to the sound manager's guards.
 */
#include "bonus/kit/sound_attacher.h"

#include <charconv>
#include <string>
#include <vector>

#include "bonus/kit/sound_manager.h"
#include "display/clip.h"

namespace ladle {
namespace {

constexpr char kCue = 'w';
constexpr std::string_view kLoopPrefix = "sfxLoop";
constexpr int kCueGuard = 5;
constexpr int kLoopGuard = 1;
constexpr double kFullyShown = 0.99;

/// The number after a label's first letter; 0 when there is none.
int cueNumber(std::string_view label) {
  int number = 0;
  // Reading stops at the first character that is no digit, and without digits the 0 stays: "w12"
  // gives 12, "w" gives 0.
  if (label.size() > 1) std::from_chars(label.data() + 1, label.data() + label.size(), number);
  return number;
}

void stepByHand(Clip& loop, SoundManager& sounds) {
  loop.gotoAndStop(loop.onLastFrame() ? 1 : loop.currentFrame() + 1);
  const std::string_view label = loop.currentLabel();
  if (!label.empty() && label.front() == kCue) sounds.sfx(cueNumber(label), kLoopGuard);
}

}  // namespace

void SoundAttacher::SetSfxForMc(Clip* mc, SoundManager& sounds, bool loopClips) {
  if (!mc) return;
  // The callbacks hold this reference and test it, as they may run after the clip has gone.
  const Ref<Clip> clip = *mc;
  const auto cue = [clip, &sounds] {
    if (clip) sounds.sfx(cueNumber(clip->currentLabel()), kCueGuard);
  };
  for (const FrameLabel& label : mc->labels()) {
    // Only the first letter is tested, so a label such as "wait" is a cue too, for effect 0.
    if (!label.name.empty() && label.name.front() == kCue) mc->at(label.frame, cue);
  }
  if (!loopClips) return;
  std::vector<Ref<Clip>> loops;
  for (const auto& child : mc->children()) {
    auto* loop = dynamic_cast<Clip*>(child.get());
    if (loop && loop->name().starts_with(kLoopPrefix)) loops.emplace_back(*loop);
  }
  if (loops.empty()) return;
  mc->hooks().onTick([clip, loops, &sounds] {
    if (!clip || !clip->visible()) return;
    // A clip taken off its parent is hidden and loses its hooks, this tick among them, so its
    // loops fall silent.
    if (!clip->parent()) {
      clip->setVisible(false);
      clip->hooks().clear();
      return;
    }
    for (const Ref<Clip>& loop : loops) {
      if (loop && loop->alpha() >= kFullyShown) stepByHand(*loop, sounds);
    }
  });
}

}  // namespace ladle
