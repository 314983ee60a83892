#include "privacy/privacy_policy.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "display/runtime.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "privacy/ctrl_eu.h"
#include "privacy/privacy_bottom_bar.h"
#include "privacy/privacy_text.h"
#include "privacy/words.h"

namespace ladle {
namespace {

constexpr double kDesignHeight = 768;
constexpr double kDefaultBarHeight = 150;
constexpr std::string_view kAgreeFile = "privacyPolicyHalvorn/agree.ptx";
/// The answers about age that a broken script must not lose.
constexpr std::array<std::string_view, 4> kUnderAgeValues{"int_coppa", "int_coppa_eu", "int_coppa_wr", "int_age"};

struct Kept {
  Owned<Node> offStage;
  Ref<PrivacyPolicy> facade;
};

std::string makerAddress(std::string_view path, const PlatformPrivacy& device, bool leadingAmpersand) {
  const std::string& base = platform().settings().makerUrl;
  if (base.empty()) return {};
  return words(base, path, "?", leadingAmpersand ? "&" : "", "application_id=", percentEncode(device.applicationID),
               "&os=", percentEncode(device.platformOS));
}

}  // namespace

PrivacyPolicy& PrivacyPolicy::INS() {
  Kept& kept = runtime().service<Kept>();
  if (!kept.facade) {
    Owned<PrivacyPolicy> made = create<PrivacyPolicy>(Seed("privacy/McPolicy"));
    kept.facade = *made;
    kept.offStage = std::move(made);
  }
  return *kept.facade;
}

PrivacyPolicy* PrivacyPolicy::existing() { return runtime().service<Kept>().facade.get(); }

PrivacyPolicy::PrivacyPolicy(const Seed& seed) : Clip(seed) {
  stop();
  Owned<PrivacyBottomBar> bar = create<PrivacyBottomBar>(Seed("privacy/McPrivacyBottomBar"));
  bar_ = *bar;
  barOffStage_ = std::move(bar);
  text_ = std::make_unique<PrivacyText>(*this, makerAddress("privacy.mobile.html", platform_, false));
}

PrivacyPolicy::~PrivacyPolicy() = default;

CtrlEU& PrivacyPolicy::ctrl() { return *ctrl_; }

void PrivacyPolicy::init(Clip& root, int stgW, int stgH) {
  root_ = root;
  if (!ctrl_) {
    ctrl_ = root.make<CtrlEU>(Seed("privacy/CtrlEU"), true);
    ctrl_->setName("ctrlEU");
  }
  CtrlEU& interpreter = *ctrl_;
  stageWidth_ = stgW;
  stageHeight_ = stgH;
  placeInterpreter(false);
  interpreter.setAspectStageWH(static_cast<double>(stgW) / stgH);
  if (textOf(getGlobalValue("int_agree")) == "1") return replayRemembered();
  requestScript();
  if (!scriptRan_) waiting_.onTick([this] { waitForScript(); });
}

void PrivacyPolicy::replayRemembered() {
  CtrlEU& interpreter = ctrl();
  scriptRan_ = true;
  interpreter.parse(interpreter.defaultSettingsData());
  const double scale = numberOf(getGlobalValue("int_btn_consent")).value_or(0);
  interpreter.btnMainConsent().setScale(scale != 0 ? scale : 0, interpreter.btnMainConsent().scaleY());
}

void PrivacyPolicy::requestScript() {
  const std::string address = makerAddress("consent.php", platform_, true);
  if (address.empty()) return scriptFailed("no address is set for the maker's server");
  scriptRequest_ = platform().network().get(address, waiting_.guard([this](const Response& answer) {
    if (!answer.ok()) return scriptFailed(answer.error);
    scriptArrived(answer);
  }));
}

void PrivacyPolicy::scriptArrived(const Response& answer) {
  scriptRequest_.cancel();
  if (scriptRan_) return;
  if (severStringLoaded) severStringLoaded();
  runScript(answer.body);
}

void PrivacyPolicy::runScript(const std::string& script) {
  scriptRan_ = true;
  waiting_.clear();
  CtrlEU& interpreter = ctrl();
  interpreter.parse(script);
  // A script that shows nothing and never leads to the game would leave start-up waiting.
  const bool stuck = !interpreter.showing() && !formsClosedOnce_ && isUnset(getGlobalValue("int_agree"));
  if (stuck) interpreter.breakDown("the script shows nothing and never leads to the game");
}

void PrivacyPolicy::scriptFailed(const std::string& why) {
  platform().log().warn(words("[CtrlEU] the consent script could not be had: ", why));
  scriptRequest_.cancel();
  if (scriptRan_) return;
  runBuiltInScript();
  if (isUnset(getGlobalValue("int_agree"))) makeCallbackToServer(false);
}

void PrivacyPolicy::waitForScript() {
  if (scriptRan_) return waiting_.clear();
  if (++waitedFrames_ > POPUP_REQUST_DELAY) {
    scriptRequest_.cancel();
    platform().log().warn("[CtrlEU] the consent script did not come in time");
    runBuiltInScript();
  }
}

void PrivacyPolicy::runBuiltInScript() {
  scriptRan_ = true;
  waiting_.clear();
  CtrlEU& interpreter = ctrl();
  interpreter.parse(std::string(kBuiltInScript));
  const double agree = numberOf(getGlobalValue("int_agree")).value_or(0);
  interpreter.btnMainConsent().setScale(agree, interpreter.btnMainConsent().scaleY());
}

void PrivacyPolicy::formsClosed() {
  formsClosedOnce_ = true;
  if (allFormsClosedFun) allFormsClosedFun();
}

void PrivacyPolicy::scriptBroken() {
  if (formsClosedOnce_) return;  // the game has begun; the popup that broke is simply gone
  std::vector<std::pair<std::string_view, ConsentValue>> given;
  for (const std::string_view name : kUnderAgeValues) {
    const ConsentValue value = getGlobalValue(name);
    if (!isUnset(value)) given.emplace_back(name, value);
  }
  // The built-in script sets its defaults and leads to the game; the player's answers about age go back over them.
  const auto keep = allFormsClosedFun;
  allFormsClosedFun = nullptr;
  runBuiltInScript();
  for (const auto& [name, value] : given) setGlobalValue(name, value);
  allFormsClosedFun = keep;
  if (isUnset(getGlobalValue("int_agree"))) makeCallbackToServer(false);
  formsClosed();
}

ConsentValue PrivacyPolicy::getGlobalValue(std::string_view name) const {
  return ctrl_ ? ctrl_->getVal(name) : ConsentValue{};
}

void PrivacyPolicy::setGlobalValue(std::string_view name, const ConsentValue& value) {
  if (ctrl_) ctrl_->setVal(name, value);
}

void PrivacyPolicy::makeCallbackToServer(bool checkCallBackVar) {
  if (ctrl_) ctrl_->makeCallbackToServer(checkCallBackVar);
}

Clip* PrivacyPolicy::btnMainPrivacy() { return ctrl_ ? &ctrl_->btnMainPrivacy() : nullptr; }

Clip* PrivacyPolicy::btnMainConsent() { return ctrl_ ? &ctrl_->btnMainConsent() : nullptr; }

void PrivacyPolicy::show(Node&) {
  Kept& kept = runtime().service<Kept>();
  if (kept.offStage) {
    // Shown again before the picture of its last closing has faded: the screen itself stands in its place.
    exit_.cut();
    stage().add(std::move(kept.offStage));
    scrolling_.on(*this, events::kPress, [this](Event& event) { pressed(event); });
    scrolling_.on(stage(), events::kRelease, [this] { dragging_ = false; });
    scrolling_.onTick([this] { dragging(); });
    entrance_.enter(*this);
  }
  raise();
  setPosition({kStageWidth / 2.0, kStageHeight / 2.0});
  setScale(kStageHeight / kDesignHeight * narrowing(), kStageHeight / kDesignHeight);
}

double PrivacyPolicy::narrowing() {
  // The stage is stretched to the screen: on a screen wider than it, the sheet would be stretched too, its words
  // drawn out and its round close button oval. There it keeps its own shape; on a narrower screen it keeps the
  // stage's width, so that nothing of it goes past the screen's edges.
  const DeviceInfo& screen = platform().device().info();
  if (screen.screenWidth <= 0 || screen.screenHeight <= 0) return 1;
  const double design = static_cast<double>(kStageWidth) / kStageHeight;
  const double shown = static_cast<double>(screen.screenWidth) / screen.screenHeight;
  return shown > design ? design / shown : 1;
}

void PrivacyPolicy::pressed(Event& event) {
  event.stopPropagation();
  lastPointerY_ = event.point.y;
  Node* close = find<Node>("btnClose");
  if (close && event.target && close->contains(*event.target)) return hide();
  dragging_ = true;
}

void PrivacyPolicy::dragging() {
  if (!dragging_) return;
  const double y = pointer().position().y;
  text_->scrollBy(y - lastPointerY_);
  lastPointerY_ = y;
}

void PrivacyPolicy::hide() {
  Kept& kept = runtime().service<Kept>();
  if (kept.offStage) return;
  disposeScrolling();
  // The screen goes at once, and the game behind takes presses again; a picture of it sinks away over the game.
  if (parent()) exit_.leave(*this, *parent(), find<Node>("shade"), createSymbol(Seed("privacy/policy_shade")));
  entrance_.stop(*this);
  kept.offStage = detach();
}

void PrivacyPolicy::disposeScrolling() {
  scrolling_.clear();
  dragging_ = false;
}

void PrivacyPolicy::disposeLoading() { text_->stopRetries(); }

void PrivacyPolicy::EUzone(Clip& root, double barHeight) {
  barRoot_ = root;
  show_EUbar = true;
  barHeight_ = barHeight > 0 ? barHeight : kDefaultBarHeight;
  text_->stopWhenLeft(root);
  const std::string& base = platform().settings().makerUrl;
  if (base.empty()) return;
  cookieRequest_ = platform().network().get(base + "cookie.privacy.php",
                                            scrolling_.guard([this](const Response& answer) { cookieAnswer(answer); }));
}

void PrivacyPolicy::cookieAnswer(const Response& answer) {
  if (!answer.ok()) return platform().log().warn(words("[CtrlEU] the cookie bar's check failed: ", answer.error));
  if (platform().files().readString(Folder::Storage, kAgreeFile) == "1") return;
  const nlohmann::json reply = nlohmann::json::parse(answer.body, nullptr, false);
  if (!reply.is_object() || !reply.value("ans", false) || !show_EUbar || !barRoot_) return;
  const auto text = [&reply](const char* key) {
    const auto found = reply.find(key);
    return found != reply.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  bar_->show(*barRoot_, barHeight_, text("text_msg"), text("learn_more_msg"), text("learn_more_link"),
             text("okay_button_msg"));
  placeInterpreter(true);
}

void PrivacyPolicy::hideBar() {
  show_EUbar = false;
  if (!barOffStage_) {
    // The bar goes at once, and a picture of it sinks back under the screen's edge.
    if (bar_->parent()) barExit_.leave(*bar_, *bar_->parent());
    barOffStage_ = bar_->detach();
  }
  placeInterpreter(true);
}

void PrivacyPolicy::placeInterpreter(bool glide) {
  // The popups stand in the middle of the room that the cookie bar leaves them, shrunk to fit it, so that the bar
  // never lies over one of their buttons.
  if (!ctrl_) return;
  const double room = bar_->onStage() ? std::min<double>(bar_->y(), stageHeight_) : stageHeight_;
  room_.place(*ctrl_, stageWidth_, room, kDesignHeight, glide);
}

void PrivacyPolicy::saveAgree() { platform().files().writeString(Folder::Storage, kAgreeFile, "1"); }

Owned<Node> PrivacyPolicy::takeBar() { return std::move(barOffStage_); }

}  // namespace ladle
