#pragma once

#include "display/clip.h"

namespace ladle {

class GameMain;

/// One dialog with two panels: "resume" covers the game when the application leaves, "exit" answers Back and Menu.
/// It is on the stage only while a panel shows.
class LeaveUi {
 public:
  explicit LeaveUi(GameMain& game);

  bool resumeOn() const { return resumeOn_; }
  bool backgroundMode() const { return backgroundMode_; }

  /// Announced on the dialog's clip.
  static constexpr std::string_view EVENT_RESUME_OPEN = "LEAVEUI_RESUME_OPEN";
  static constexpr std::string_view EVENT_LEAVE_OPEN = "LEAVEUI_LEAVE_OPEN";
  static constexpr std::string_view EVENT_RESUME_CLOSE = "LEAVEUI_RESUME_CLOSE";

 private:
  enum class Panel { Resume, Exit };

  void onKey(DeviceKey key);
  void onDeactivate();
  void open(Panel panel);
  void enterStage();
  void fadeIn();
  void close();

  GameMain& game_;
  Owned<Node> offStage_;  ///< owns the dialog while the stage does not
  Ref<Node> dialog_;
  bool resumeOn_ = false;
  bool backgroundMode_ = false;
  bool silenced_ = false;  ///< the resume panel has switched the sound off, even if the exit panel has replaced it
  Hooks hooks_;
  Hooks fading_;
};

}  // namespace ladle
