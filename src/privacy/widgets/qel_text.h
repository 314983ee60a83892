#pragma once

#include <optional>

#include "display/colour.h"
#include "display/text/text_style.h"
#include "privacy/widgets/qel_ef.h"

namespace ladle {

class QelButton;
class TextField;

/// A text of a popup (`txt_`). One link of the form <a color=0xRRGGBB underline=1 textSize=24 onPress=[...]>words</a>
/// may stand in it; the link's words get an unseen press area that runs its commands.
class QelText : public QelEf {
 public:
  QelText();
  ~QelText() override;

  TextField& field() { return *field_; }
  void setText(const std::string& text);
  void setSize(double size);
  void setColour(Colour colour);
  void setAlign(TextAlign align);

  bool write(std::string_view name, const ConsentValue& value) override;
  std::optional<ConsentValue> read(std::string_view name) override;
  ScriptObject* part(std::string_view name) override;
  Node* partNode(std::string_view name) override;
  void dispose() override;

 private:
  struct Look {
    std::optional<double> size;
    std::optional<Colour> colour;
    std::string font;
    TextAlign align = TextAlign::Left;
  };

  void applyLook();
  void layLink(std::string_view given, std::size_t tagStart, std::size_t tagEnd, std::size_t close);

  Look look_;
  Ref<TextField> field_;
  Ref<QelButton> pressArea_;
};

}  // namespace ladle
