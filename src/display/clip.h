#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/node.h"

namespace ladle {

class Placements;
struct Timeline;

struct FrameLabel {
  std::string name;
  int frame;
};

/// What a clip is made from. A class that is bound to a symbol takes one and passes it on to `Clip`; a class that
/// code makes passes its symbol's name instead.
struct Seed {
  Seed(const char* symbol) : Seed(std::string_view(symbol)) {}
  Seed(const std::string& symbol) : Seed(std::string_view(symbol)) {}
  Seed(std::string_view symbol, const std::map<std::string, std::string>& parameters = {});
  explicit Seed(std::shared_ptr<const Timeline> of) : timeline(std::move(of)) {}

  std::shared_ptr<const Timeline> timeline;
  std::function<void(Node&)> place;  ///< gives the clip its parent, name and pose before its class sees it
  int firstFrame = 0;                ///< where the clip begins, if not where its timeline says
};

/// A symbol of the library on the display: a timeline that places children, with scripts on its frames.
///
/// Its children are in place when a derived constructor runs. Its ancestors may still be under construction, so they
/// are asked for from scripts and handlers only.
class Clip : public Node {
 public:
  using Script = std::function<void()>;

  explicit Clip(const Seed& seed);
  ~Clip() override;

  /// The symbol's own name, without its folder.
  std::string_view symbol() const;
  /// Frames count from 1.
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  bool onLastFrame() const { return frame_ == totalFrames(); }
  bool isPlaying() const { return playing_; }

  /// In the order of their frames.
  const std::vector<FrameLabel>& labels() const;
  /// -1 when there is no such label.
  int labelFrame(std::string_view label) const;
  /// The label's frame, for a label the clip's drawing must have: a drawing without it is a fault, and throws.
  int requireLabel(std::string_view label) const;
  /// The label of this frame or of the nearest before it; empty when there is none.
  std::string_view currentLabel() const;

  /// Moves on at the next tick.
  void play();
  void stop() { playing_ = false; }
  /// A jump places the frame's children and runs its script before it returns. One to the frame shown runs nothing.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  void gotoAndPlay(std::string_view label) { gotoAndPlay(requireLabel(label)); }
  void gotoAndStop(std::string_view label) { gotoAndStop(requireLabel(label)); }
  void nextFrame() { gotoAndStop(frame_ + 1); }
  void prevFrame() { gotoAndStop(frame_ - 1); }

  /// Gives a frame its script, in place of any other. It runs whenever the clip arrives on that frame.
  void at(int frame, Script script);
  void at(std::initializer_list<int> frames, const Script& script);
  void atEach(int first, int last, const Script& script);

  /// Has what the child `name`, placed on `frame`, will show on its own frame `childFrame` read while frames have time
  /// to spare, so that a jump to `frame` later need not wait for it.
  void readAhead(int frame, std::string_view name, int childFrame) const;

 private:
  friend class Runtime;
  friend class Placements;

  void advance();
  void show(int frame);
  void runScript();

  std::shared_ptr<const Timeline> timeline_;
  std::unique_ptr<Placements> placements_;
  std::map<int, Script> scripts_;
  int frame_ = 1;
  bool playing_ = true;
  bool firstScriptDue_ = true;
  long heldInTick_ = -1;  ///< the tick in which it was made, sent somewhere or started, and so does not move on
};

/// Makes a symbol by its name, as the class bound to it.
Owned<Clip> createSymbol(const Seed& seed);

}  // namespace ladle
