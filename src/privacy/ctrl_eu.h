#pragma once

#include <string>
#include <utility>
#include <vector>

#include "display/clip.h"
#include "platform/network.h"
#include "privacy/consent_values.h"
#include "privacy/popup_entrance.h"
#include "privacy/popup_exit.h"
#include "privacy/script_object.h"
#include "privacy/script_text.h"

namespace ladle {

class QelEf;
class Store;

/// The consent script interpreter. It builds the popups that a script describes, runs the script's commands and
/// keeps the answers as the global consent values, in the store "qelEU" across runs.
///
/// Scripts come from outside, so they are bounded: in size, in the nesting of conditionals and in the popups that one
/// event may show. A script that breaks the language's forms is logged and never remembered, and its popup goes.
class CtrlEU : public Clip, public ScriptObject {
 public:
  static constexpr std::size_t kMostScriptBytes = 64 * 1024;
  static constexpr int kMostNesting = 16;
  static constexpr int kMostPopupsPerEvent = 16;
  static constexpr std::string_view kStore = "qelEU";
  /// What runs when the facade asks for the remembered script and none was ever stored.
  static constexpr std::string_view kOwnDefaultScript =
      "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=1; int_age=null; str_country=null; "
      "int_agree=null; int_coppa=0; int_parental_check=0; goto=game;'";

  /// The interpreter made last. Throws before there is one.
  static CtrlEU& INS();
  static CtrlEU* existing();

  explicit CtrlEU(const Seed& seed, bool loadPrevious = true);
  ~CtrlEU() override;

  /// Runs a script: its head at once, then, while the player has not agreed, its first popup.
  void parse(const std::string& script);
  /// Runs a command list inside the event that is running. Throws `ScriptFailed` or `ScriptBroken`.
  void parseCmdList(const std::string& list);
  /// Runs a command list as an event of its own: a failure ends it, a broken script closes the popups.
  void runEvent(const std::string& list);

  ConsentValue getVal(std::string_view name) const { return values_.get(name); }
  void setVal(std::string_view name, const ConsentValue& value);
  const ConsentValues& values() const { return values_; }

  /// Sends the values to the maker's consent endpoint; with the check, only while `int_callback` is 1.
  void makeCallbackToServer(bool check = true);
  void gotoPopup(const std::string& target);
  void popupXY(int x, double y);

  /// The buttons that the title's corner menu shows.
  Clip& btnMainPrivacy();
  Clip& btnMainConsent();
  Node& curPopUp() { return *curPopUp_; }
  const std::string& defaultSettingsData() const { return defaultSettingsData_; }
  void setAspectStageWH(double aspect) { aspectStageWH_ = aspect; }
  /// Whether popups are up.
  bool showing() const { return showing_; }
  void log(std::string_view line) const;
  /// The script cannot lead on: logs why, forgets it, closes the popups and lets start-up go on.
  void breakDown(const std::string& why);

  Node& node() override { return *this; }
  bool write(std::string_view name, const ConsentValue& value) override;
  std::optional<ConsentValue> read(std::string_view name) override;
  Node* partNode(std::string_view name) override;

 private:
  void restockMainButtons();
  struct Element {
    std::string name;
    ScriptObject* object;
    Ref<Node> node;
  };
  class Container;

  Store& store() const;
  void save();
  void load();

  void runList(std::string_view list, int nesting);
  void runCommand(std::string_view command, int nesting);
  void assign(const std::string& target, const std::string& value);
  bool holds(std::string_view condition);
  ConsentValue toValue(const std::string& token);
  /// The element that the text before a token's first dot names, or null.
  ScriptObject* elementOf(std::string_view token);

  /// Follows a dotted path from an object: the parts it names, then its clips' children.
  void writePath(ScriptObject& from, std::string_view path, const ConsentValue& value);
  ConsentValue readPath(ScriptObject& from, std::string_view path);

  void makePopup(const std::string& name);
  void makeElement(const std::string& name, const std::string& body);
  void disposeElements();
  /// Lets the popup on screen, if any, fade away as a picture while its widgets go at once.
  void letPopupGo();
  void everyFrame();
  void toGame();
  void toPrivacy();
  void showSettings();
  void reloadRights();
  void screenSizeStretch();
  template <class F>
  void asEvent(F work);

  ConsentValues values_;
  std::vector<NamedText> popups_;
  std::vector<Element> elements_;
  std::unique_ptr<Container> container_;
  Ref<Clip> curPopUp_;
  Ref<Clip> cover_;
  Ref<Node> shelf_;
  Ref<Clip> btnMainPrivacy_;
  Ref<Clip> btnMainConsent_;
  double consentScaleX_ = 0;  ///< as the script last set it: 0 hides the consent button
  std::string defaultSettingsData_;
  std::string rememberedBefore_;
  Hooks frames_{watch()};
  Hooks rights_;
  PopupEntrance entrance_;
  PopupExit exit_;
  Request callback_;
  double aspectStageWH_ = 1;
  int popupsThisEvent_ = 0;
  int generation_ = 0;
  int eventDepth_ = 0;
  bool parsed_ = false;
  bool showing_ = false;
  bool live_ = false;
};

}  // namespace ladle
