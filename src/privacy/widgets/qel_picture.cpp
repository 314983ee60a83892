/*
 * Shows one library drawing at a time for a popup and keeps it at the size a script asks for. A
 * source function turns a name into a clip; the bitmap and vector kinds differ just in that source
 * and in the part name. Width and height may be written before or after defPic, since the wishes
 * are kept and fit() applies them on either event.
 */
#include "privacy/widgets/qel_picture.h"

#include <algorithm>
#include <cmath>

#include "privacy/script_text.h"
#include "privacy/widgets/qel_pic_base.h"

namespace ladle {
namespace {

// What a script may ask of a picture's size and scale; beyond it, the picture is held at it.
constexpr double kLargest = 20'000;
constexpr double kLargestScale = 1'000;

}  // namespace

QelPicture::QelPicture() : QelPicture([](const std::string& name) { return QelPicBase::INS().getPic(name); }, "bmp") {}

QelPicture::QelPicture(Source source, std::string partName)
    : source_(std::move(source)), partName_(std::move(partName)) {}

QelVector::QelVector() : QelPicture([](const std::string& name) { return QelPicBase::INS().getVec(name); }, "mc") {}

void QelPicture::show(const std::string& name) {
  if (shown_) shown_->remove();
  shown_ = nullptr;
  if (Owned<Clip> made = source_(name)) {
    made->setName(partName_);
    shown_ = add(std::move(made));
  }
  fit();
}

// Scales relative to the present size: a drawing 50 wide at scale 1 that is asked to be 200 gets
// scale 4. A size never asked for keeps its present value, and a drawing without extent is left
// alone, as the ratio would divide by zero.
void QelPicture::fit() {
  if (!shown_) return;
  const Rect bounds = shown_->bounds();
  const double width = width_.value_or(bounds.width);
  const double height = height_.value_or(bounds.height);
  if (bounds.width > 0 && bounds.height > 0) {
    shown_->setScale(shown_->scaleX() * width / bounds.width, shown_->scaleY() * height / bounds.height);
  }
}

bool QelPicture::write(std::string_view name, const ConsentValue& value) {
  if (name == "defPic") {
    show(textOf(value));
  } else if (name == "width" || name == "height") {
    const double number = numberOf(value).value_or(0);
    // Infinity or NaN is dropped and the earlier wish stays, yet the name counts as handled.
    if (!std::isfinite(number)) return true;
    (name == "width" ? width_ : height_) = std::clamp(number, -kLargest, kLargest);
    fit();
  } else if (name == "scale") {
    const double number = numberOf(value).value_or(1);
    if (std::isfinite(number)) setScale(std::clamp(number, -kLargestScale, kLargestScale));
  } else if (name == "color") {
    // Accepted for the scripts' sake; the pictures keep their own colours.
  } else {
    return QelEf::write(name, value);
  }
  return true;
}

std::optional<ConsentValue> QelPicture::read(std::string_view name) {
  if (name == "width" || name == "height") {
    if (!shown_) throw ScriptFailed("a picture without a drawing has no size");
    const Rect bounds = shown_->bounds();
    return name == "width" ? bounds.width : bounds.height;
  }
  return QelEf::read(name);
}

Node* QelPicture::partNode(std::string_view name) { return name == partName_ ? shown_.get() : nullptr; }

void QelPicture::dispose() {
  QelEf::dispose();
  if (shown_) shown_->remove();
  shown_ = nullptr;
}

}  // namespace ladle
