#pragma once

#include <string>

#include "privacy/widgets/qel_ef.h"

namespace ladle {

class TextField;

/// A keypad on which the player gives an age of one or two digits. Two layouts share it: ten digit keys with a
/// backspace (`agebtns9_`), and twenty keys that each give an age from 0 to "18+" (`agebtns20_`).
class AgePad : public QelEf {
 public:
  struct Layout {
    std::string symbol;
    int keys;                ///< b0 to b(keys - 1)
    bool digits;             ///< each key adds its digit, rather than setting the age
    bool stopsAtMissingKey;  ///< a missing key ends the set-up there
  };

  static constexpr int kNoAge = 0;
  static constexpr int kDefaultAdult = 18;

  explicit AgePad(const Layout& layout);

  int yearUser() const { return yearUser_; }
  int correctValue() const { return correctValue_; }

  bool write(std::string_view name, const ConsentValue& value) override;
  std::optional<ConsentValue> read(std::string_view name) override;
  Node* partNode(std::string_view name) override { return name == "mc" ? pad_.get() : nullptr; }
  void dispose() override;

 private:
  void press(const std::string& label);
  void back();
  void update();
  std::string shown() const;

  Layout layout_;
  Ref<Clip> pad_;
  std::string entry_;
  int yearUser_ = kNoAge;
  int correctValue_ = 0;
  int ageAdult_ = kDefaultAdult;
};

/// The digit pad.
class QelAge9Btn : public AgePad {
 public:
  QelAge9Btn();
};

/// The pad of twenty ages.
class QelAge20Btn : public AgePad {
 public:
  QelAge20Btn();
};

}  // namespace ladle
