#pragma once

#include "privacy/widgets/qel_ef.h"

namespace ladle {

/// A birth-year scroller (`scroll_`): dragged up or down, or stepped with its two keys, it shows the chosen year
/// between its neighbours.
class QelScroll : public QelEf {
 public:
  static constexpr int kDefaultAdult = 18;
  static constexpr int kYearBeforeBuilt = 2018;
  static constexpr int kSensitivity = 21;
  static constexpr int kButtonSpeed = 3;

  QelScroll();

  int yearUser() const { return yearUser_; }
  bool yearMoved() const { return yearMoved_; }
  int userAge() const { return maxYear_ - yearUser_; }

  bool write(std::string_view name, const ConsentValue& value) override;
  std::optional<ConsentValue> read(std::string_view name) override;
  Node* partNode(std::string_view name) override { return name == "mc" ? scroller_.get() : nullptr; }
  void dispose() override;

 private:
  enum class State { Idle, Dragging, HoldingUp, HoldingDown };

  void hold(State state, int firstStep);
  void everyFrame();
  void step(int by);
  void showStart();
  void show(int first, int second, int third);

  Ref<Clip> scroller_;
  State state_ = State::Idle;
  int maxYear_ = kYearBeforeBuilt;
  int yearUser_ = kYearBeforeBuilt - kDefaultAdult;
  int ageAdult_ = kDefaultAdult;
  bool yearMoved_ = false;
  double anchor_ = 0;
  double accumulator_ = 0;
};

}  // namespace ladle
