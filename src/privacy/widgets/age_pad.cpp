/*
 * Runs a keypad for entering an age and lets scripts read the result. Key presses change `entry_`,
 * the typed text, and `update` then derives the age, its validity and the display from it, so
 * these cannot drift apart. The layout decides whether a key adds a digit or replaces the whole
 * entry.
 */
#include "privacy/widgets/age_pad.h"

#include <charconv>

#include "display/text/text_field.h"

namespace ladle {
namespace {

constexpr std::size_t kMostDigits = 2;
constexpr int kYoungest = 1;
constexpr int kOldest = 99;
constexpr int kTopAge = 19;  // the key b0 of the twenty; b(k) gives 19 - k
constexpr Colour kShownColour = 0xcbcbcb;
constexpr Colour kWrongColour = 0xff0000;
constexpr std::string_view kBackspace = "\u2190";

void label(Clip& key, const std::string& text) {
  if (auto* field = key.find<TextField>("txt")) field->setText(text);
}

}  // namespace

AgePad::AgePad(const Layout& layout) : layout_(layout) {
  pad_ = add(createSymbol(layout_.symbol));
  pad_->setName("mc");
  // Counts down from the highest key. With `stopsAtMissingKey` a gap ends the constructor itself,
  // so the lower keys, the backspace and the first `update` are left out as well.
  for (int k = layout_.keys - 1; k >= 0; --k) {
    Clip* key = pad_->find("b" + std::to_string(k));
    if (!key) {
      if (layout_.stopsAtMissingKey) return;
      continue;
    }
    // In the pad of ages the key number runs against the age: b1 gives 19 - 1 = 18, labelled
    // "18+", and b19 gives 0.
    std::string text = layout_.digits ? std::to_string(k) : std::to_string(kTopAge - k);
    if (!layout_.digits && kTopAge - k == kDefaultAdult) text += "+";
    label(*key, text);
    // The text is captured by value because the local string ends with this round of the loop.
    widgetHooks().on(*key, events::kPress, [this, text] { press(text); });
  }
  if (Clip* backspace = pad_->find("bb")) {
    label(*backspace, std::string(kBackspace));
    widgetHooks().on(*backspace, events::kPress, [this] { back(); });
  }
  update();
}

QelAge9Btn::QelAge9Btn() : AgePad({"privacy/McAge9", 10, true, true}) {}

QelAge20Btn::QelAge20Btn() : AgePad({"privacy/McAge20", 20, false, false}) {}

void AgePad::press(const std::string& text) {
  if (layout_.digits) {
    if (entry_.size() >= kMostDigits) return;
    entry_ += text;
  } else {
    // Keeps at most two characters, which strips the plus sign: "18+" is stored as "18" and can be
    // read as a number.
    entry_ = text.substr(0, kMostDigits);
  }
  update();
}

void AgePad::back() {
  if (entry_.empty()) return;
  if (layout_.digits) {
    entry_.pop_back();
  } else {
    entry_.clear();
  }
  update();
}

// Puts back the plus sign that `press` cut off, for the display only.
std::string AgePad::shown() const {
  if (!layout_.digits && entry_ == std::to_string(kDefaultAdult)) return entry_ + "+";
  return entry_;
}

// Must follow every change of `entry_`. An entry of "0" is shown in the wrong colour with
// `correctValue_` 0, "05" counts as 5, and an empty entry has the normal colour but is not correct
// either.
void AgePad::update() {
  int age = kNoAge;
  std::from_chars(entry_.data(), entry_.data() + entry_.size(), age);
  yearUser_ = entry_.empty() ? kNoAge : age;
  correctValue_ = 0;
  Colour colour = kShownColour;
  if (!entry_.empty()) {
    if (yearUser_ < kYoungest || yearUser_ > kOldest) {
      colour = kWrongColour;
    } else {
      correctValue_ = 1;
    }
  }
  // The age and its validity are already set here, so they hold even without a pad to show them.
  if (!pad_) return;
  if (auto* display = pad_->find<TextField>("txt_age")) {
    display->setText(shown());
    display->set(&TextStyle::colour, colour);
  }
}

bool AgePad::write(std::string_view name, const ConsentValue& value) {
  if (name != "ageAdult") return QelEf::write(name, value);
  ageAdult_ = wholeNumberOf(value, kDefaultAdult);
  update();
  return true;
}

std::optional<ConsentValue> AgePad::read(std::string_view name) {
  if (name == "correctValue") return static_cast<double>(correctValue_);
  if (name == "yearUser" || name == "userAge") return static_cast<double>(yearUser_);
  return QelEf::read(name);
}

// The base lets go of the press listeners first, then the pad they listen to is removed.
void AgePad::dispose() {
  QelEf::dispose();
  if (pad_) pad_->remove();
}

}  // namespace ladle
