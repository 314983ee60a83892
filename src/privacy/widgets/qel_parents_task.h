#pragma once

#include "privacy/widgets/qel_ef.h"

namespace ladle {

/// A sum for a grown-up (`prtask_`): a times table, or a subtraction with a missing term, and six answers to choose
/// from. `state` is -1 before any answer, 1 when solved, 2 after a wrong answer with a new task, 3 when failed.
class QelParentsTask : public QelEf {
 public:
  static constexpr int kNoAnswer = -1;
  static constexpr int kSolved = 1;
  static constexpr int kWrong = 2;
  static constexpr int kFailed = 3;
  static constexpr int kAnswers = 6;

  QelParentsTask();

  int state() const { return state_; }
  int result() const { return result_; }

  bool write(std::string_view name, const ConsentValue& value) override;
  std::optional<ConsentValue> read(std::string_view name) override;
  Node* partNode(std::string_view name) override { return name == "mc" ? task_.get() : nullptr; }
  void dispose() override;

 private:
  enum class Kind { Multiplication, Subtraction };

  void makeTask();
  void answer(Node& pressed);

  Ref<Clip> task_;
  Kind kind_ = Kind::Multiplication;
  int state_ = kNoAnswer;
  int result_ = 0;
  int errorK_ = 0;
  int errorMax_ = 2;
};

}  // namespace ladle
