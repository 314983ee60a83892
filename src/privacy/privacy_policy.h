#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/clip.h"
#include "platform/network.h"
#include "privacy/bar_entrance.h"
#include "privacy/consent_value.h"
#include "privacy/platform_privacy.h"
#include "privacy/policy_entrance.h"
#include "privacy/popup_exit.h"
#include "privacy/popup_room.h"

namespace ladle {

class CtrlEU;
class PrivacyBottomBar;
class PrivacyText;

/// The front of the privacy kit, and itself the privacy text screen. It feeds the consent interpreter a script (the
/// one remembered once the player has agreed, else the maker's, else the built-in one), is the one door to the global
/// consent values, and shows the maker's privacy text, scrolled by dragging.
class PrivacyPolicy : public Clip {
 public:
  static constexpr int POPUP_REQUST_DELAY = 150;  ///< frames to wait for the maker's script
  static constexpr std::string_view kBuiltInScript =
      "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=1; int_age=null; str_country=null; "
      "int_agree=null; int_coppa=0; int_coppa_eu=0; int_parental_check=0; goto=game;'";

  /// Made on first use.
  static PrivacyPolicy& INS();
  static PrivacyPolicy* existing();

  explicit PrivacyPolicy(const Seed& seed);
  ~PrivacyPolicy() override;

  // Set by the start-up sequence before `init`.
  double popupSize = 1;
  bool show_EUbar = false;
  std::function<void()> allFormsClosedFun;
  std::function<void()> severStringLoaded;
  bool btnConfigMagnetCorner = false;
  double btnConfigSize = 1;
  int btnConfigBorder = 5;

  /// Starts the consent layer on a container, for a stage of the given design size.
  void init(Clip& root, int stgW, int stgH);
  /// Unset before `init`.
  ConsentValue getGlobalValue(std::string_view name) const;
  void setGlobalValue(std::string_view name, const ConsentValue& value);
  void makeCallbackToServer(bool checkCallBackVar = true);
  /// Null before `init`.
  Clip* btnMainPrivacy();
  Clip* btnMainConsent();
  const PlatformPrivacy& platformPrivacy() const { return platform_; }

  /// Shows the privacy text over everything on the container's stage.
  void show(Node& container);
  void hide();
  void disposeScrolling();
  void disposeLoading();
  /// The share of its width that a screen drawn at the stage's height keeps on a screen wider than the stage, so
  /// that it is not stretched.
  static double narrowing();

  /// The cookie bar: asks the maker's server whether to show it, and shows it on the root while `show_EUbar` holds.
  /// Nothing in the game calls it.
  void EUzone(Clip& root, double barHeight = 0);
  void hideBar();
  /// Remembers that the cookie bar's OK was pressed.
  void saveAgree();
  /// The bar, to be put on the stage.
  Owned<Node> takeBar();
  PrivacyBottomBar& bottomBar() { return *bar_; }

  /// The interpreter's report that a script reached "goto=game".
  void formsClosed();
  /// The interpreter's report that a script could not lead on. While start-up still waits for the forms, it goes on
  /// as after a failed download, keeping any under-age answer that the player has already given.
  void scriptBroken();

 private:
  void requestScript();
  void scriptArrived(const Response& answer);
  void scriptFailed(const std::string& why);
  void waitForScript();
  void runBuiltInScript();
  void runScript(const std::string& script);
  void replayRemembered();
  void pressed(Event& event);
  void cookieAnswer(const Response& answer);
  /// Centres the consent popups in the part of the stage above the cookie bar, or in all of it.
  void placeInterpreter(bool glide);
  void dragging();
  CtrlEU& ctrl();

  PlatformPrivacy platform_;
  std::unique_ptr<PrivacyText> text_;
  Ref<PrivacyBottomBar> bar_;
  Owned<Node> barOffStage_;
  Request cookieRequest_;
  Ref<Clip> barRoot_;
  double barHeight_ = 0;
  Ref<Clip> root_;
  Ref<CtrlEU> ctrl_;
  PopupRoom room_;
  PopupExit barExit_{BarEntrance::kRise, PopupExit::kWholeSize};
  int stageWidth_ = 0;
  int stageHeight_ = 0;
  Request scriptRequest_;
  Hooks waiting_;
  Hooks scrolling_{watch()};
  PolicyEntrance entrance_;
  PopupExit exit_{PolicyEntrance::kRise};
  int waitedFrames_ = 0;
  bool scriptRan_ = false;
  bool formsClosedOnce_ = false;
  bool dragging_ = false;
  double lastPointerY_ = 0;
};

}  // namespace ladle
