/*
 * Interprets consent scripts: parse runs a script's head, then shows its first popup while
 * int_agree is unset, and gotos and ticks move it on from there. Command lists pass from runList
 * through runCommand to assign, which saves, jumps, writes on a popup element or keeps a consent
 * value. Script work runs inside asEvent, where an ordinary failure is logged and a broken script
 * closes the popups through breakDown. The constructor must have run before INS is called.
 */
#include "privacy/ctrl_eu.h"

#include <cmath>

#include "display/runtime.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/stores.h"
#include "privacy/advert_consent.h"
#include "privacy/boot_up.h"
#include "privacy/consent_query.h"
#include "privacy/privacy_policy.h"
#include "privacy/rights_summary.h"
#include "privacy/widgets/qel_ef.h"
#include "privacy/widgets/widget_kinds.h"
#include "privacy/words.h"

namespace ladle {
namespace {

constexpr std::string_view kValuesKey = "level";
constexpr std::string_view kScriptKey = "defaultSettingsData";
constexpr std::string_view kThis = "this";
constexpr std::string_view kSettingsPopup = "popup_parents_flag";
constexpr int kHandoverOverlap = 2;  ///< ticks in which a new popup already comes in over the old one's last traces

std::string_view beforeDot(std::string_view token) { return token.substr(0, token.find('.')); }
std::string_view afterDot(std::string_view token) {
  const std::size_t dot = token.find('.');
  return dot == std::string_view::npos ? token : token.substr(dot + 1);
}

// An empty path gives one empty name, so callers may take back() without a check. The views point
// into the path's own text, which must outlive them.
std::vector<std::string_view> names(std::string_view path) {
  std::vector<std::string_view> found;
  while (true) {
    const std::size_t dot = path.find('.');
    found.push_back(path.substr(0, dot));
    if (dot == std::string_view::npos) return found;
    path.remove_prefix(dot + 1);
  }
}

/// A named child of a display object, only among its own children.
Node* childNamed(Node& node, std::string_view name) {
  for (const auto& child : node.children()) {
    if (child->name() == name) return child.get();
  }
  return nullptr;
}

}  // namespace

/// The popup container as scripts reach it, by the name `this`.
class CtrlEU::Container : public ScriptObject {
 public:
  explicit Container(Clip& clip) : clip_(clip) {}
  Node& node() override { return clip_; }

 private:
  Clip& clip_;
};

CtrlEU& CtrlEU::INS() {
  if (CtrlEU* made = existing()) return *made;
  throw std::logic_error("the consent interpreter is used before it is made");
}

CtrlEU* CtrlEU::existing() { return runtime().service<Ref<CtrlEU>>().get(); }

CtrlEU::CtrlEU(const Seed& seed, bool loadPrevious) : Clip(seed), defaultSettingsData_(kOwnDefaultScript) {
  runtime().service<Ref<CtrlEU>>() = *this;
  stop();
  if (loadPrevious) load();
  // The two buttons wait here, unseen, until a corner menu takes them.
  shelf_ = make<Node>();
  shelf_->setVisible(false);
  restockMainButtons();
  cover_ = make<Clip>(Seed("privacy/McBgCover"));
  cover_->setVisible(false);
  curPopUp_ = make<Clip>(Seed("privacy/QelPopup"));
  curPopUp_->setName("curPopUp");
  container_ = std::make_unique<Container>(*curPopUp_);
}

CtrlEU::~CtrlEU() = default;

void CtrlEU::restockMainButtons() {
  // A corner menu takes the buttons with it when its screen goes: fresh ones wait on the shelf for the next menu.
  if (!btnMainPrivacy_) {
    btnMainPrivacy_ = shelf_->add(createSymbol("privacy/BtnMainPrivacy"));
    hooks().on(*btnMainPrivacy_, events::kPress, [this] { toPrivacy(); });
  }
  if (!btnMainConsent_) {
    btnMainConsent_ = shelf_->add(createSymbol("privacy/BtnMainConsent"));
    hooks().on(*btnMainConsent_, events::kPress, [this] { showSettings(); });
    btnMainConsent_->setScale(consentScaleX_, btnMainConsent_->scaleY());
  }
}

Clip& CtrlEU::btnMainPrivacy() {
  restockMainButtons();
  return *btnMainPrivacy_;
}

Clip& CtrlEU::btnMainConsent() {
  restockMainButtons();
  return *btnMainConsent_;
}

void CtrlEU::log(std::string_view line) const { platform().log().note(words("[CtrlEU] ", line)); }

Store& CtrlEU::store() const { return platform().stores().open(kStore); }

void CtrlEU::load() {
  const Store& kept = store();
  const std::string remembered = kept.text(kScriptKey);
  if (!remembered.empty()) defaultSettingsData_ = remembered;
  if (kept.has(kValuesKey)) {
    values_.load(kept, kValuesKey);
    // Values were saved in an earlier run, so setVal writes each change through at once; otherwise
    // changes stay in memory until the first save.
    live_ = true;
  }
}

void CtrlEU::save() {
  values_.save(store(), kValuesKey);
  live_ = true;
}

void CtrlEU::setVal(std::string_view name, const ConsentValue& value) {
  values_.set(name, value);
  if (live_) save();
}

template <class F>
void CtrlEU::asEvent(F work) {
  // An event started inside another keeps the outer one's count, so the two share the limit of 16
  // popups.
  if (eventDepth_ == 0) popupsThisEvent_ = 0;
  ++eventDepth_;
  try {
    work();
  } catch (const ScriptBroken& broken) {
    --eventDepth_;
    breakDown(broken.what());
    return;
  } catch (const std::exception& failed) {
    log(words("a command failed: ", failed.what()));
  }
  --eventDepth_;
}

void CtrlEU::runEvent(const std::string& list) {
  asEvent([&] { parseCmdList(list); });
}

void CtrlEU::parse(const std::string& script) {
  asEvent([&] {
    if (script.size() > kMostScriptBytes) throw ScriptBroken("the script is too long");
    // Kept before the store is touched, so that breakDown can put the earlier script back if this
    // one turns out broken.
    rememberedBefore_ = defaultSettingsData_;
    // Once int_agree has a value, a new script still runs but no longer replaces the remembered
    // one.
    if (isUnset(getVal("int_agree"))) {
      defaultSettingsData_ = script;
      store().setText(kScriptKey, script);
    }
    parsed_ = true;
    const auto [head, popupPart] = script_text::splitHead(script);
    for (const auto& [name, value] : script_text::pairs(head)) {
      if (name == "onStart") {
        // onStart runs at its place among the pairs. A failure in it is not caught here and ends
        // the parse, while a failed property below costs just that pair.
        parseCmdList(value);
        continue;
      }
      try {
        writePath(*this, name, value);
      } catch (const ScriptFailed& failed) {
        log(words("the head's pair ", name, " failed: ", failed.what()));
      }
    }
    // Waits until the head has run, since the head may set aspectStageWH.
    screenSizeStretch();
    if (popupPart.size() < 2) return;
    const auto group = script_text::objects(popupPart);
    if (group.empty()) throw ScriptBroken("the popup part has no braced body");
    popups_ = script_text::objects(group.front().second);
    // Asked again because onStart may have set int_agree meanwhile.
    if (isUnset(getVal("int_agree")) && !popups_.empty()) makePopup(popups_.front().first);
  });
}

void CtrlEU::parseCmdList(const std::string& list) { runList(list, 0); }

void CtrlEU::runList(std::string_view list, int nesting) {
  // The outermost list is level 0 and each conditional whose test holds adds 1, so 16 levels run
  // and the 17th breaks the script.
  if (nesting > kMostNesting) throw ScriptBroken("conditionals are nested too deeply");
  for (const std::string& command : script_text::commands(list)) runCommand(command, nesting);
}

void CtrlEU::runCommand(std::string_view command, int nesting) {
  if (script_text::isConditional(command)) {
    const auto [condition, block] = script_text::conditional(command);
    if (holds(condition)) runList(block, nesting + 1);
    return;
  }
  if (command.find('[') != std::string_view::npos) throw ScriptBroken("a bracketed block without \"if\"");
  const auto [target, value] = script_text::assignment(command);
  assign(target, value);
}

// Reserved targets are tested before elements and values, so a bare "save" or "goto" can never set
// a value. A prefix that names no element is dropped: "x.int_age" then sets int_age.
void CtrlEU::assign(const std::string& target, const std::string& value) {
  if (target == "save") return save();
  if (target == "goto") return gotoPopup(value);
  if (target == "tr") return log(words(value, " = ", textOf(toValue(value))));
  if (target == "btnMainConsent") {
    const double scale = parseNumber(value);
    consentScaleX_ = std::isfinite(scale) ? scale : 0;
    btnMainConsent().setScale(consentScaleX_, btnMainConsent().scaleY());
    values_.setRaw("int_btn_consent", scale);
    if (live_) save();
    return;
  }
  if (ScriptObject* element = elementOf(target)) return writePath(*element, afterDot(target), toValue(value));
  setVal(afterDot(target), toValue(value));
}

// Equality compares texts, while the order tests compare numbers, so 9 is below 16 although the
// text "9" sorts after "16". If a side has no number, an order test is false.
bool CtrlEU::holds(std::string_view condition) {
  const auto [leftToken, op, rightToken] = script_text::comparison(condition);
  const ConsentValue left = toValue(leftToken);
  const ConsentValue right = toValue(rightToken);
  if (op == "==") return textOf(left) == textOf(right);
  if (op == "!=") return textOf(left) != textOf(right);
  const auto a = numberOf(left);
  const auto b = numberOf(right);
  if (!a || !b || std::isnan(*a) || std::isnan(*b)) return false;
  if (op == ">=") return *a >= *b;
  if (op == "<=") return *a <= *b;
  if (op == ">") return *a > *b;
  return *a < *b;
}

// The order decides what a token means: literals, prefixes, an element's property, then a consent
// value. "str_yes" gives the text yes, and "cmd_save" gives "save;", a command list ready to run.
ConsentValue CtrlEU::toValue(const std::string& token) {
  if (token == "true") return true;
  if (token == "false") return false;
  if (!token.empty() && (std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '.'))
    return parseNumber(token);
  if (token.starts_with("str_")) return token.substr(4);
  if (token.starts_with("cmd_")) return token.substr(4) + ";";
  if (ScriptObject* element = elementOf(token)) return readPath(*element, afterDot(token));
  return getVal(afterDot(token));
}

ScriptObject* CtrlEU::elementOf(std::string_view token) {
  if (token.find('.') == std::string_view::npos) return nullptr;
  const std::string_view name = beforeDot(token);
  if (name == kThis) return container_.get();
  // Searched from the newest, so of two elements with one name the later answers. The object
  // pointer is raw, so it is handed out only while the node reference still holds.
  for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
    if (it->name == name && it->node) return it->object;
  }
  return nullptr;
}

// Walks the names before the last dot, then sets the last name on what it reached. Once a step
// gives a bare node instead of a script object, object is null and the walk goes on by child
// names.
void CtrlEU::writePath(ScriptObject& from, std::string_view path, const ConsentValue& value) {
  const auto parts = names(path);
  ScriptObject* object = &from;
  Node* node = &from.node();
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    if (!dynamic_cast<Clip*>(node)) throw ScriptFailed(words(path, " passes through what is no clip"));
    ScriptObject* part = object ? object->part(parts[i]) : nullptr;
    Node* next = part ? &part->node() : object ? object->partNode(parts[i]) : childNamed(*node, parts[i]);
    if (!next) throw ScriptFailed(words(path, " names nothing"));
    object = part;
    node = next;
  }
  const std::string_view last = parts.back();
  // frameS stops at a frame and frameP plays from it. A finite number is taken as a frame number
  // and anything else must be a label: "3" goes to frame 3, "open" to the label open.
  if (last == "frameS" || last == "frameP") {
    auto* clip = dynamic_cast<Clip*>(node);
    if (parts.size() < 2 || !clip) throw ScriptFailed(words(path, " moves no clip"));
    const std::string frame = textOf(value);
    const double number = parseNumber(frame);
    const bool stops = last == "frameS";
    if (std::isfinite(number)) {
      const int whole = wholeNumberOf(number, 1);
      stops ? clip->gotoAndStop(whole) : clip->gotoAndPlay(whole);
    } else if (clip->labelFrame(frame) > 0) {
      stops ? clip->gotoAndStop(frame) : clip->gotoAndPlay(frame);
    } else {
      throw ScriptFailed(words(path, " has no frame ", frame));
    }
    return;
  }
  if (!dynamic_cast<Clip*>(node)) throw ScriptFailed(words(path, " is written on what is no clip"));
  const bool written = object ? object->write(last, value) : writeNodeProperty(*node, last, value);
  if (!written) throw ScriptFailed(words("there is no property ", path));
}

// The same walk as writePath, but it may pass through nodes that are no clips. A missing property
// throws instead of giving an unset value.
ConsentValue CtrlEU::readPath(ScriptObject& from, std::string_view path) {
  const auto parts = names(path);
  ScriptObject* object = &from;
  Node* node = &from.node();
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    ScriptObject* part = object ? object->part(parts[i]) : nullptr;
    Node* next = part ? &part->node() : object ? object->partNode(parts[i]) : childNamed(*node, parts[i]);
    if (!next) throw ScriptFailed(words(path, " names nothing"));
    object = part;
    node = next;
  }
  const auto value = object ? object->read(parts.back()) : readNodeProperty(*node, parts.back());
  if (!value) throw ScriptFailed(words("there is no property ", path));
  return *value;
}

bool CtrlEU::write(std::string_view name, const ConsentValue& value) {
  if (name == "aspectStageWH") {
    // What is no number counts as 1. A zero, negative or infinite aspect leaves the old one in
    // place, yet the answer is true because the name is known.
    const double aspect = numberOf(value).value_or(1);
    if (std::isfinite(aspect) && aspect > 0) aspectStageWH_ = aspect;
    return true;
  }
  return false;  // the interpreter's own pose belongs to the facade
}

std::optional<ConsentValue> CtrlEU::read(std::string_view name) {
  if (name == "aspectStageWH") return aspectStageWH_;
  return std::nullopt;
}

Node* CtrlEU::partNode(std::string_view name) {
  if (name == "btnMainConsent") return btnMainConsent_.get();
  if (name == "btnMainPrivacy") return btnMainPrivacy_.get();
  if (name == "curPopUp") return curPopUp_.get();
  return nullptr;
}

void CtrlEU::gotoPopup(const std::string& target) {
  if (target == "game") return toGame();
  if (target == "privacy") return toPrivacy();
  makePopup(target);
}

void CtrlEU::popupXY(int x, double y) { curPopUp_->setPosition({static_cast<double>(x), y}); }

void CtrlEU::makePopup(const std::string& name) {
  if (!parsed_) return;
  // The 17th popup of one event breaks the script, which ends a chain of popups whose onStart
  // lists lead to each other.
  if (++popupsThisEvent_ > kMostPopupsPerEvent) throw ScriptBroken("popups lead to each other without end");
  // An onStart may call back into this method. If this call is number 1 and the inner one makes it
  // 2, the loop below sees the difference and adds no more elements to a panel that now belongs to
  // the other popup.
  const int generation = ++generation_;
  raise();
  const bool shadeWasUp = showing_;
  cover_->setVisible(true);
  cover_->raise();
  curPopUp_->raise();
  showing_ = true;
  frames_.onTick([this] { everyFrame(); });
  // Must come before the entrance, which asks how many ticks the exit has left: with 6 left the
  // panel waits 6 - 2 = 4, and with none the -2 is raised to 0.
  letPopupGo();
  // The new panel waits for the old one's picture to fade, so that the two never show half-faded on each other; it
  // sets out as the last faint trace goes, so that no bare shade blinks between them.
  entrance_.enter(*cover_, shadeWasUp, *curPopUp_, exit_.ticksLeft() - kHandoverOverlap);
  for (const auto& [known, body] : popups_) {
    if (known != name) continue;
    for (const auto& [element, pairs] : script_text::objects(body)) {
      makeElement(element, pairs);
      if (generation != generation_) return;  // an element's onStart has shown another popup
    }
    return;
  }
  throw ScriptBroken(words("there is no popup ", name));
}

void CtrlEU::makeElement(const std::string& name, const std::string& body) {
  Owned<QelEf> widget = makeWidget(name);
  if (!widget) throw ScriptBroken(words(name, " is of no known kind"));
  widget->setName(name);
  QelEf& added = curPopUp_->add(std::move(widget));
  const Ref<QelEf> kept(added);
  // Listed before its properties are written, so that its onStart can already address it by name.
  elements_.push_back({name, &added, Ref<Node>(added)});
  for (const auto& [property, value] : script_text::pairs(body)) {
    if (!kept || !kept->onStage()) return;  // a goto in its onStart has taken the popup away
    try {
      writePath(added, property, value);
    } catch (const ScriptBroken&) {
      // Must go on to asEvent: caught below as an ordinary failure, it would cost one property and
      // leave a broken script running.
      throw;
    } catch (const std::exception& failed) {
      log(words(name, ".", property, " failed: ", failed.what()));
    }
  }
}

void CtrlEU::letPopupGo() {
  // A panel that has not yet been seen, still waiting for the one before it, leaves no picture: that one goes on
  // fading instead.
  if (!curPopUp_->children().empty() && curPopUp_->shownPose().alpha > 0) exit_.leave(*curPopUp_, *this);
  // Comes after the exit has started, since this empties the panel whose picture is to fade.
  disposeElements();
}

void CtrlEU::disposeElements() {
  // Widgets are disposed while still in the panel, and the list is emptied before they are
  // removed, so no lookup by name can reach a removed widget.
  for (const Element& element : elements_) {
    if (auto* widget = dynamic_cast<QelEf*>(element.node.get())) widget->dispose();
  }
  elements_.clear();
  while (!curPopUp_->children().empty()) curPopUp_->children().back()->remove();
}

void CtrlEU::everyFrame() {
  // The lists are copied out first because a command may show another popup and change elements_.
  // The references then tell which widgets are still there.
  std::vector<std::pair<Ref<Node>, std::string>> due;
  for (const Element& element : elements_) {
    auto* widget = dynamic_cast<QelEf*>(element.node.get());
    if (widget && !widget->onEf().empty()) due.emplace_back(Ref<Node>(widget), widget->onEf());
  }
  // One event covers the whole tick: the lists share one popup limit, and a failure in one skips
  // those after it until the next tick.
  asEvent([&] {
    for (const auto& [node, list] : due) {
      if (node && node->onStage()) parseCmdList(list);
    }
  });
}

void CtrlEU::toGame() {
  // An unset flag becomes 1, which lets a checked makeCallbackToServer send; a script that set it
  // to 0 keeps its 0.
  if (isUnset(getVal("int_callback"))) setVal("int_callback", 1.0);
  save();
  frames_.clear();
  letPopupGo();
  entrance_.leave(*cover_);
  showing_ = false;
  PrivacyPolicy::INS().formsClosed();
}

void CtrlEU::toPrivacy() { PrivacyPolicy::INS().show(*this); }

void CtrlEU::showSettings() {
  setVal("int_from_menu", 1.0);
  if (textOf(getVal("int_fundingchoice")) == "1") {
    log("show consent form from funding choice");
    rights_.on(AdvertConsent::events(), AdvertConsent::COMPLETED, [this] { reloadRights(); });
    AdvertConsent::init().loadConsent(AdvertConsent::kStatusObtained);
    return;
  }
  log("show consent form normal popup");
  // The press handler opens an event of its own, so a script without this popup ends in breakDown
  // instead of throwing out of the handler.
  asEvent([&] { makePopup(std::string(kSettingsPopup)); });
}

void CtrlEU::reloadRights() {
  BootUp::instance().promotionRightsChanged();
  logRightsSummary("RESUME CONSENT BUTTON");
}

void CtrlEU::screenSizeStretch() {
  if (!onStage()) return;
  const DeviceInfo& screen = platform().device().info();
  const double aspect = screen.screenHeight > 0 ? static_cast<double>(screen.screenWidth) / screen.screenHeight : 0;
  if (aspect <= 0) return;
  Clip& popup = *curPopUp_;
  const double vertical = popup.scaleY() * PrivacyPolicy::INS().popupSize;
  // With aspectStageWH_ 1.5 on a 1920 by 960 screen the aspect is 2, so a vertical scale of 1
  // gives 1 * 1.5 / 2 = 0.75 across.
  const double horizontal = vertical * aspectStageWH_ / aspect;
  popup.setScale(horizontal, vertical);
  popup.setX(popup.x() * horizontal);
}

void CtrlEU::makeCallbackToServer(bool check) {
  if (check && textOf(getVal("int_callback")) != "1") return;
  const std::string& base = platform().settings().makerUrl;
  if (base.empty()) return;
  const std::string query = consentQuery(values_, {"int_from_menu"});
  // The base is joined as it stands, so it must end in its own slash.
  const std::string address = base + "consent.php" + (query.empty() ? "" : "?" + query);
  callback_ = platform().network().get(address, hooks().guard([this](const Response& answer) {
    if (!answer.ok()) return log(words("the callback failed: ", answer.error));
    // Cleared on a good answer, so a checked call sends nothing more; after a failure the flag
    // keeps its value and a later call can try again.
    values_.setRaw("int_callback", 0.0);
    save();
  }));
}

// Closes the popups as toGame does, but saves no values and reports scriptBroken in place of
// formsClosed. The earlier script goes back both in memory and in the store, so the next run does
// not load the broken one.
void CtrlEU::breakDown(const std::string& why) {
  platform().log().warn(words("[CtrlEU] the consent script cannot lead on: ", why));
  defaultSettingsData_ = rememberedBefore_;
  store().setText(kScriptKey, rememberedBefore_);
  frames_.clear();
  letPopupGo();
  entrance_.leave(*cover_);
  showing_ = false;
  PrivacyPolicy::INS().scriptBroken();
}

}  // namespace ladle
