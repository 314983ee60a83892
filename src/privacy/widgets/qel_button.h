#pragma once

#include "privacy/widgets/qel_ef.h"

namespace ladle {

class QelPicture;
class QelText;

/// A button of a popup (`btn_`): a picture under a centred label, "Accept" until the script says otherwise.
class QelButton : public QelEf {
 public:
  static constexpr double DFL_SIZE = 36;
  static constexpr double adt = 10;

  QelButton();

  void setLabel(const std::string& text, double width, double height);
  void setBackground(const std::string& picture);
  /// Stretches the whole button to a size.
  void setBoxSize(double width, double height) { setSize(width, height); }

  bool write(std::string_view name, const ConsentValue& value) override;
  ScriptObject* part(std::string_view name) override;
  void dispose() override;

 private:
  void centreLabel(double labelHeight, double extraY);

  Ref<QelPicture> bg_;
  Ref<QelText> txt_;
};

}  // namespace ladle
