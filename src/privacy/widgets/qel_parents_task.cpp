/*
 * Sets a small sum with several answer buttons and records whether the player solves it.
 * `makeTask` draws the numbers, keeps the expected answer in `result_` and labels the buttons; a
 * press leads to `answer`, which compares the label's number with it. A wrong answer brings a new
 * task until the allowed errors are used up. Scripts choose the kind of sum through `version` and
 * learn the outcome by reading `state`.
 */
#include "privacy/widgets/qel_parents_task.h"
#include "privacy/words.h"

#include <charconv>

#include "display/runtime.h"
#include "display/text/text_field.h"
#include "platform/chance.h"

namespace ladle {
namespace {

// The draws of the two kinds of task, each a whole part of low + span * r.
constexpr double kFactorLow = 1, kFactorSpan = 9;
constexpr double kMissingLow = 11, kMissingSpan = 50;
constexpr double kLargerSpan = 39;
constexpr double kTimesAnswerLow = 0, kTimesAnswerSpan = 100;
constexpr double kMinusAnswerLow = 11, kMinusAnswerSpan = 89;
// How far the task stands above the line with "X".
constexpr double kTimesLift = 35;
constexpr double kMinusLift = 70;

// The cast cuts off the fraction: low 1 and span 9 with a draw of 0.5 give 5.5, hence 5.
int draw(double low, double span) { return static_cast<int>(low + span * platform().chance().fraction()); }

TextField* textOf(Clip& clip, std::string_view name) { return clip.find<TextField>(name); }

}  // namespace

QelParentsTask::QelParentsTask() {
  task_ = add(createSymbol("privacy/McParentsTask"));
  task_->setName("mc");
  if (TextField* wrong = textOf(*task_, "txt_wrong")) wrong->setVisible(false);
  // One listener on the whole task serves all the answer buttons, and the event's target tells
  // which was pressed.
  widgetHooks().on(*task_, events::kPress, [this](Event& event) {
    if (event.target) answer(*event.target);
  });
  // Comes last because `makeTask` uses `task_` without a check.
  makeTask();
}

void QelParentsTask::makeTask() {
  Clip& task = *task_;
  TextField* sum = textOf(task, "txt_task");
  TextField* unknown = textOf(task, "txt_X");
  if (kind_ == Kind::Multiplication) {
    const int first = draw(kFactorLow, kFactorSpan);
    const int second = draw(kFactorLow, kFactorSpan);
    result_ = first * second;
    if (sum) sum->setText(words(first, " x ", second, " = "));
    if (unknown) unknown->setText("");
    // Placed relative to the "X" line and not to its own position, so that repeated tasks do not
    // move it further each time.
    if (sum && unknown) sum->setY(unknown->y() - kTimesLift);
  } else {
    const int missing = draw(kMissingLow, kMissingSpan);
    // Built on top of the missing number so that the difference is not negative for a draw of 0 or
    // more. With 36 missing and a draw of 0.5, 36 + 19.5 is cut to 55 and the task reads "55 - X =
    // 19".
    const int larger = static_cast<int>(missing + kLargerSpan * platform().chance().fraction());
    result_ = missing;
    if (sum) sum->setText(words(larger, " - X = ", larger - missing));
    if (unknown) unknown->setText("X=?");
    if (sum && unknown) sum->setY(unknown->y() - kMinusLift);
  }
  const bool times = kind_ == Kind::Multiplication;
  // Fills every button with a random number first. Nothing keeps these from repeating or from
  // matching the result, and a matching one counts as right too, since `answer` compares numbers
  // and not buttons.
  for (int i = 0; i < kAnswers; ++i) {
    if (Clip* button = task.find("b" + std::to_string(i))) {
      if (auto* label = button->find<TextField>("txt")) {
        label->ignorePointer();
        label->setText(
            std::to_string(times ? draw(kTimesAnswerLow, kTimesAnswerSpan) : draw(kMinusAnswerLow, kMinusAnswerSpan)));
      }
    }
  }
  // Written after the random labels, as it replaces one of them; in the other order the right
  // answer could be overwritten.
  const int right = platform().chance().below(kAnswers);
  if (Clip* button = task.find("b" + std::to_string(right))) {
    if (auto* label = button->find<TextField>("txt")) label->setText(std::to_string(result_));
  }
}

void QelParentsTask::answer(Node& pressed) {
  const TextField* label = nullptr;
  // The press may land on something inside a button, so this climbs from there until a clip with a
  // "txt" field is found, stopping before the task itself.
  for (Node* node = &pressed; node && node != task_.get() && !label; node = node->parent()) {
    if (auto* clip = dynamic_cast<Clip*>(node)) label = clip->find<TextField>("txt");
  }
  // A press that leads to no label is not an answer and does not count as an error.
  if (!label) return;
  int number = 0;
  const std::string& text = label->text();
  // `std::from_chars` reports unreadable text through `ec` and does not throw, so such a label
  // simply counts as wrong.
  const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
  if (read.ec == std::errc() && number == result_) {
    state_ = kSolved;
    return;
  }
  ++errorK_;
  // The count runs on across tasks. With `errorMax_` at 3 and the count starting from 0, the first
  // two errors bring a new task and the third ends in `kFailed`.
  if (errorK_ < errorMax_) {
    state_ = kWrong;
    if (TextField* wrong = textOf(*task_, "txt_wrong")) wrong->setVisible(true);
    makeTask();
  } else {
    state_ = kFailed;
  }
}

bool QelParentsTask::write(std::string_view name, const ConsentValue& value) {
  const double number = numberOf(value).value_or(0);
  if (name == "version") {
    if (number == 1) kind_ = Kind::Multiplication;
    if (number == 2) kind_ = Kind::Subtraction;
    // A new task is drawn even when the number is neither 1 nor 2, in which case the kind stays as
    // it was. The other properties below change their value without drawing a task.
    makeTask();
  } else if (name == "state") {
    // The present value serves as the fallback for a value that gives no whole number.
    state_ = wholeNumberOf(value, state_);
  } else if (name == "result") {
    result_ = wholeNumberOf(value, result_);
  } else if (name == "errorK") {
    errorK_ = wholeNumberOf(value, errorK_);
  } else if (name == "errorMax") {
    errorMax_ = wholeNumberOf(value, errorMax_);
  } else {
    return QelEf::write(name, value);
  }
  return true;
}

std::optional<ConsentValue> QelParentsTask::read(std::string_view name) {
  if (name == "state") return static_cast<double>(state_);
  if (name == "result") return static_cast<double>(result_);
  if (name == "errorK") return static_cast<double>(errorK_);
  if (name == "errorMax") return static_cast<double>(errorMax_);
  return QelEf::read(name);
}

// The listener on the task is dropped by the base before the task leaves the display.
void QelParentsTask::dispose() {
  QelEf::dispose();
  if (task_) task_->remove();
}

}  // namespace ladle
