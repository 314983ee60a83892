/*
 * Turns drags and held keys into whole-year steps and draws the result as three lines of text. A
 * press sets the state, and a key also steps at once; everyFrame() then gathers movement in
 * accumulator_ and calls step() when it passes kSensitivity. Until the first step the middle line
 * holds dashes in place of a year, and yearMoved_ tells a script whether a step was made.
 */
#include "privacy/widgets/qel_scroll.h"
#include "privacy/words.h"

#include <chrono>

#include "display/runtime.h"
#include "display/text/text_field.h"

namespace ladle {
namespace {

constexpr int kNoYear = -1;
constexpr std::string_view kNoYearLine = "---";
/// The no-year dashes are paler than the years, as a slot still to fill is.
constexpr Colour kNoYearColour = 0xc9a77a;

// The year is taken in UTC, so around New Year it can differ from the local one.
int calendarYear() {
  const std::chrono::sys_time<std::chrono::milliseconds> time{std::chrono::milliseconds(platform().clock().wallTime())};
  return static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time)).year());
}

}  // namespace

QelScroll::QelScroll() {
  scroller_ = add(createSymbol("privacy/McScroll"));
  scroller_->setName("mc");
  widgetHooks().on(*this, events::kPress, [this] {
    // A drag begins from Idle alone, while hold() sets its state whatever came before, so a press
    // on a key ends as a hold whichever handler runs first.
    if (state_ != State::Idle) return;
    state_ = State::Dragging;
    accumulator_ = 0;
    anchor_ = pointer().position().y;
  });
  widgetHooks().on(stage(), events::kRelease, [this] { state_ = State::Idle; });
  if (Clip* up = scroller_->find("btnUp"))
    widgetHooks().on(*up, events::kPress, [this] { hold(State::HoldingUp, -1); });
  if (Clip* down = scroller_->find("btnDown")) {
    widgetHooks().on(*down, events::kPress, [this] { hold(State::HoldingDown, 1); });
  }
  widgetHooks().onTick([this] { everyFrame(); });
  maxYear_ = calendarYear();
  yearUser_ = maxYear_ - ageAdult_;
  showStart();
}

void QelScroll::hold(State state, int firstStep) {
  accumulator_ = 0;
  state_ = state;
  step(firstStep);
}

void QelScroll::everyFrame() {
  const double y = pointer().position().y;
  switch (state_) {
    case State::Idle: return;
    case State::Dragging:
      // The distance from the anchor counts every frame, so a pointer held off it keeps stepping, however slowly
      // it moved there; each step takes the anchor to the pointer.
      accumulator_ += anchor_ - y;
      break;
    case State::HoldingUp: accumulator_ += kButtonSpeed; break;
    case State::HoldingDown: accumulator_ -= kButtonSpeed; break;
  }
  // A key adds 3 a frame, so 21 after seven frames is not yet enough and the eighth, at 24, steps.
  // A pointer held 5 off its anchor steps on the fifth frame, at 25.
  if (accumulator_ > kSensitivity) {
    accumulator_ = 0;
    anchor_ = y;
    step(-1);
  } else if (accumulator_ < -kSensitivity) {
    accumulator_ = 0;
    anchor_ = y;
    step(1);
  }
}

void QelScroll::step(int by) {
  // At the start yearUser_ stands on the line above the dashes. The first step back therefore
  // moves it into the middle without changing it: 2000, dashes, 2001 becomes 1999, 2000, 2001. A
  // first step forward goes to 2001.
  if (!yearMoved_ && by == -1) by = 0;
  yearMoved_ = true;
  yearUser_ = std::min(yearUser_ + by, maxYear_);
  show(yearUser_ - 1, yearUser_, yearUser_ + 1);
}

void QelScroll::showStart() { show(yearUser_, kNoYear, yearUser_ + 1); }

void QelScroll::show(int first, int second, int third) {
  auto line = [this](int year) {
    return year == kNoYear ? std::string(kNoYearLine) : year > maxYear_ ? "" : std::to_string(year);
  };
  const std::string above = line(first);
  if (auto* field = scroller_->find<TextField>("txt")) {
    field->setText(words(above, "\n", line(second), "\n", line(third), "\n"));
    if (second == kNoYear) {
      // Skips the first line and its line break: after "2000" the dashes take positions 5 to 8,
      // end excluded.
      const std::size_t begin = above.size() + 1;
      field->setFormat({.colour = kNoYearColour}, begin, begin + kNoYearLine.size());
    }
  }
  if (Node* blank = scroller_->find("blank")) blank->setVisible(second == kNoYear);
}

bool QelScroll::write(std::string_view name, const ConsentValue& value) {
  if (name != "ageAdult") return QelEf::write(name, value);
  ageAdult_ = wholeNumberOf(value, kDefaultAdult);
  yearUser_ = maxYear_ - ageAdult_;
  showStart();
  return true;
}

std::optional<ConsentValue> QelScroll::read(std::string_view name) {
  if (name == "yearMoved") return yearMoved_;
  if (name == "yearUser") return static_cast<double>(yearUser_);
  if (name == "userAge") return static_cast<double>(userAge());
  return QelEf::read(name);
}

void QelScroll::dispose() {
  QelEf::dispose();
  if (scroller_) scroller_->remove();
}

}  // namespace ladle
