/*
 * Builds a popup button from a picture and a text and passes script properties on to them. The
 * constructor shows the picture before measuring it, since the label's width and place follow from
 * its bounds. Colour and text go straight to the part concerned, whereas a text size also changes
 * the label's height and position.
 */
#include "privacy/widgets/qel_button.h"

#include "display/text/text_field.h"
#include "privacy/widgets/qel_picture.h"
#include "privacy/widgets/qel_text.h"

namespace ladle {
namespace {

constexpr double kLabelShare = 0.9;  // of the background's width
constexpr double kSizedLabelLift = 3;

}  // namespace

QelButton::QelButton() {
  bg_ = make<QelPicture>();
  bg_->setName("bg");
  bg_->show("BmpBtnHoney");
  txt_ = make<QelText>();
  txt_->setName("txt");
  txt_->setAlign(TextAlign::Centre);
  txt_->setColour(0);
  txt_->setSize(DFL_SIZE);
  txt_->setText("Accept");
  const Rect back = bg_->bounds();
  txt_->write("width", kLabelShare * back.width);
  txt_->write("height", DFL_SIZE + adt);
  centreLabel(DFL_SIZE + adt, 0);
}

// Uses the label's box width, so that width must be set before this call. On a background of 200
// by 60 at 0, a label of 180 by 46 lands at 10, 7.
void QelButton::centreLabel(double labelHeight, double extraY) {
  const Rect back = bg_->bounds();
  const double labelWidth = txt_->field().style().box.width;
  txt_->setPosition({back.x + (back.width - labelWidth) / 2, back.y + extraY + (back.height - labelHeight) / 2});
}

void QelButton::setLabel(const std::string& text, double width, double height) {
  txt_->setText(text);
  txt_->write("width", width);
  txt_->write("height", height);
}

void QelButton::setBackground(const std::string& picture) { bg_->show(picture); }

bool QelButton::write(std::string_view name, const ConsentValue& value) {
  if (name == "text") return txt_->write("text", value);
  if (name == "textColor") return txt_->write("color", value);
  if (name == "color") return bg_->write("color", value);
  // The label is centred as if it were `adt` higher than its box, then shifted by the lift. At
  // size 36 the box is 46 and centring uses 56, so y ends 5 - 3 = 2 less than the constructor's. A
  // value that is no number gives the default size.
  if (name == "textSize") {
    const double size = numberOf(value).value_or(DFL_SIZE);
    txt_->setSize(size);
    txt_->write("height", size + adt);
    centreLabel(size + adt + adt, kSizedLabelLift);
    return true;
  }
  return QelEf::write(name, value);
}

// Lets a script address the picture and the text directly, under the names they were given in the
// constructor.
ScriptObject* QelButton::part(std::string_view name) {
  if (name == "bg") return bg_.get();
  if (name == "txt") return txt_.get();
  return nullptr;
}

void QelButton::dispose() {
  QelEf::dispose();
  if (txt_) txt_->dispose();
  if (bg_) bg_->dispose();
}

}  // namespace ladle
