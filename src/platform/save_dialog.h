#pragma once

#include <functional>
#include <string>
#include <utility>

namespace ladle {

enum class SaveOutcome { Saved, Cancelled, Failed };

/// Offers the player a file to keep.
class SaveDialog {
 public:
  using Handler = std::function<void(SaveOutcome)>;

  virtual ~SaveDialog() = default;

  /// Returns at once; `done` is called between two frames, some time later.
  virtual void save(std::string suggestedName, std::string bytes, Handler done = {}) = 0;

  /// Hears of every outcome, whoever asked: the application shows its notice from here.
  void observe(Handler observer) { observer_ = std::move(observer); }

 protected:
  void report(SaveOutcome outcome, const Handler& done) const {
    if (observer_) observer_(outcome);
    if (done) done(outcome);
  }

 private:
  Handler observer_;
};

}  // namespace ladle
