/*
 * Runs a timeline: keeps the frame shown, has the placements put that frame's children in place
 * and runs the script registered for it. Ticks and jumps both end in `show`, which sets the frame,
 * then the children, then runs the script. The first frame does not pass through `show`, so the
 * constructor places its children and queues its script, by which time a derived constructor can
 * have registered one with `at`.
 */
#include "display/clip.h"

#include "display/library/library.h"
#include "display/library/timeline.h"
#include "display/placements.h"
#include "display/runtime.h"
#include "display/turn.h"

namespace ladle {

Seed::Seed(std::string_view symbol, const std::map<std::string, std::string>& parameters) {
  Variables given;
  for (const auto& [name, value] : parameters) given[name] = Markup::scalar(value);
  timeline = library().timeline(std::string(symbol), given);
}

Owned<Clip> createSymbol(const Seed& seed) { return library().instantiate(seed); }

Clip::Clip(const Seed& seed)
    : timeline_(seed.timeline),
      placements_(std::make_unique<Placements>(*this, *timeline_)),
      frame_(seed.firstFrame > 0 ? seed.firstFrame : timeline_->firstFrame),
      playing_(!timeline_->stopsOn(frame_)),
      heldInTick_(runtime().ticks()) {
  if (seed.place) seed.place(*this);
  // Queued before any child's, so that parents go first.
  turn::afterwards([self = Ref<Clip>(this)] {
    if (self && self->firstScriptDue_) self->runScript();
  });
  placements_->show(frame_);
}

Clip::~Clip() = default;

std::string_view Clip::symbol() const {
  const std::string_view path = timeline_->symbol;
  return path.substr(path.rfind('/') + 1);
}

int Clip::totalFrames() const { return timeline_->frames; }

const std::vector<FrameLabel>& Clip::labels() const { return timeline_->labels; }

int Clip::labelFrame(std::string_view label) const { return timeline_->labelFrame(label); }

void Clip::readAhead(int frame, std::string_view name, int childFrame) const {
  for (const Layer& layer : timeline_->layers) {
    if (layer.name == name && layer.spanAt(frame) >= 0) library().readAhead(timeline_, layer, childFrame);
  }
}

int Clip::requireLabel(std::string_view label) const {
  const int frame = labelFrame(label);
  if (frame < 0) throw std::logic_error(timeline_->symbol + " has no label '" + std::string(label) + "'");
  return frame;
}

std::string_view Clip::currentLabel() const {
  std::string_view inForce;
  for (const auto& label : labels()) {
    if (label.frame <= frame_) inForce = label.name;
  }
  return inForce;
}

void Clip::play() {
  // Only a clip that stood still is held for this tick; calling this on one that plays does not
  // delay it.
  if (!playing_) heldInTick_ = runtime().ticks();
  playing_ = true;
}

void Clip::gotoAndPlay(int frame) {
  // Started before the jump, so that a frame that stops the clip, or a script calling `stop`, has
  // the last word.
  play();
  show(frame);
}

void Clip::gotoAndStop(int frame) {
  stop();
  show(frame);
}

void Clip::at(int frame, Script script) {
  if (frame < 1 || frame > totalFrames()) {
    throw std::logic_error(timeline_->symbol + " has no frame " + std::to_string(frame) + " for a script");
  }
  scripts_[frame] = std::move(script);
}

void Clip::at(std::initializer_list<int> frames, const Script& script) {
  for (const int frame : frames) at(frame, script);
}

void Clip::atEach(int first, int last, const Script& script) {
  for (int frame = first; frame <= last; ++frame) at(frame, script);
}

void Clip::advance() {
  placements_->animate();
  // Sent to frame 7 during tick 50, a clip stays there for the rest of that tick and moves to 8 in
  // tick 51.
  if (playing_ && heldInTick_ != runtime().ticks()) show(onLastFrame() ? timeline_->loopsTo : frame_ + 1);
}

void Clip::show(int frame) {
  // On the last frame, `nextFrame` therefore stops the clip and does nothing more.
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == frame_ || gone()) return;
  turn::run([&] {
    frame_ = frame;
    heldInTick_ = runtime().ticks();
    // A jump made before the queued first script has run cancels it, as its frame has been left.
    firstScriptDue_ = false;
    if (timeline_->stopsOn(frame)) stop();
    placements_->show(frame);
    // Placing children may have sent this clip to another frame or removed it; the script of a
    // frame already left must not run.
    if (frame_ == frame && !gone()) runScript();
  });
}

void Clip::runScript() {
  firstScriptDue_ = false;
  const auto found = scripts_.find(frame_);
  if (found == scripts_.end()) return;
  const Script script = found->second;  // it may replace itself
  script();
}

}  // namespace ladle
