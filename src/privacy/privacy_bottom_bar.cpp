/*
 * Lays out the cookie bar, puts it on the stage and answers its presses. Showing it takes the bar
 * from the policy facade if it has no parent, then sets scale, words and height, and only then its
 * position, which needs the stored height. OK saves the agreement and hides the bar through the
 * facade, while a press on the text or its link opens the privacy screen.
 */
#include "privacy/privacy_bottom_bar.h"

#include <algorithm>

#include "display/runtime.h"
#include "display/text/text_field.h"
#include "localization/text_fitting.h"
#include "platform/address.h"
#include "platform/log.h"
#include "platform/network.h"
#include "privacy/privacy_policy.h"
#include "privacy/words.h"

namespace ladle {
namespace {

constexpr Colour kLinkColour = 0xff9715;
constexpr double kOkScale = 1.5;
constexpr double kOkLabelSize = 28;
constexpr double kMessageSize = 48;
constexpr int kMessageLines = 3;
constexpr double kOkRoom = 10;
constexpr double kDesignHeight = 768;
constexpr double kTextMargin = 16;

}  // namespace

PrivacyBottomBar::PrivacyBottomBar(const Seed& seed) : Clip(seed) {
  stop();
  hooks().on(child("btnOk"), events::kPress, [] {
    PrivacyPolicy::INS().saveAgree();
    PrivacyPolicy::INS().hideBar();
  });
  hooks().on(child("link"), events::kPress, [this] { openLink(); });
  hooks().on(child<TextField>("txt"), events::kPress, [this] { openLink(); });
}

void PrivacyBottomBar::show(Node& container, double height, const std::string& message, const std::string& learnMore,
                            const std::string& learnMoreLink, const std::string& btnOkText) {
  (void)container;
  // Read before the bar is added, since it has a parent afterwards: a call while it is up lays it
  // out again without a second entrance.
  const bool arriving = !parent();
  if (arriving) stage().add(PrivacyPolicy::INS().takeBar());
  raise();
  // Drawn at the stage's height; on a screen wider than the stage it is not stretched with it.
  const double scale = kStageHeight / kDesignHeight;
  const double keep = PrivacyPolicy::narrowing();
  setScale(scale * keep, scale);
  // Empty wording keeps what the bar already says, but the link is replaced even by an empty one.
  if (!message.empty()) message_ = message;
  if (!learnMore.empty()) learnMore_ = learnMore;
  link_ = learnMoreLink;
  fitText(child<TextField>("btnOk.txt.txt"), btnOkText, {.lines = 1, .size = kOkLabelSize});
  setBarHeight(height);
  setPosition({(kStageWidth - child("bg").width() * scale * keep) / 2, kStageHeight - height_ * scale});
  if (arriving) entrance_.enter(*this);
}

void PrivacyBottomBar::setBarHeight(double height) {
  height_ = height;
  for (const char* paper : {"bg", "wings"}) {
    Clip& back = child(paper);
    back.setSize(back.width(), height);
  }
  auto& text = child<TextField>("txt");
  Rect box = text.style().box;
  // The box's offset moves into the position and is then zeroed, so a repeated layout does not
  // shift the text sideways.
  text.setPosition({text.x() + box.x, kTextMargin});
  box.x = box.y = 0;
  box.height = height - 2 * kTextMargin;
  text.set(&TextStyle::box, box);
  Clip& ok = child("btnOk");
  // Full scale comes back before measuring, so shrinking does not build up over calls. At height
  // 150 the limit is 160, and a button 200 high shrinks to 0.8 both ways.
  ok.setScale(kOkScale);
  if (ok.height() > height + kOkRoom) ok.setSize(ok.width() * (height + kOkRoom) / ok.height(), height + kOkRoom);
  ok.setY(height / 2);
  fitText(text, message_ + " " + learnMore_, {.lines = kMessageLines, .size = kMessageSize, .centred = false});
  // The last match is the appended link; the message may hold the same words, as the default one
  // does.
  const std::size_t first = text.text().rfind(learnMore_);
  if (first != std::string::npos) {
    text.setFormat({.colour = kLinkColour, .bold = true, .underline = true}, first, first + learnMore_.size());
    if (const auto box = text.charBox(first)) {
      Clip& zone = child("link");
      zone.setPosition({text.x() + box->x, text.y() + box->y});
      zone.setSize(std::max(box->width, 1.0), std::max(box->height, 1.0));
    }
  }
  const double bottom = toStage({0, ok.y() + ok.height() / 2}).y;
  if (bottom > kStageHeight) ok.setY(ok.y() - (bottom - kStageHeight));
}

void PrivacyBottomBar::openLink() {
  PrivacyPolicy::INS().show(*this);
  if (!isWebAddress(link_)) return;
  platform().network().send(link_);
  platform().log().note(words("[CtrlEU] the cookie bar's link was asked for: ", link_));
}

}  // namespace ladle
