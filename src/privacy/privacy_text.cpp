/*
 * Fills the privacy screen's text field and keeps its scroll knob in step. The cached text, or a
 * message when there is none long enough, is laid out first, and then the page is requested. While
 * the message stands, a tick handler repeats the request a limited number of times; an answer that
 * succeeds ends the retries and is laid out in its turn. Each layout of real text sets the lowest
 * scroll position, which dragging and the knob both use.
 */
#include "privacy/privacy_text.h"
#include "privacy/words.h"

#include <algorithm>

#include "display/clip.h"
#include "display/runtime.h"
#include "display/text/text_field.h"
#include "platform/files.h"
#include "platform/log.h"

namespace ladle {
namespace {

constexpr Colour LINK_COLOR = 0xff9715;
constexpr int kCleaningPasses = 500;
constexpr std::size_t kMostCachedBytes = 0xffff;  // what a 16-bit count can say
constexpr double kReadingTop = -340;
constexpr double kLayingOutHeight = 15000;
constexpr double kRoomBelowText = 100;
constexpr double kWindowBottom = 400;
constexpr double kMessageHeight = 100;
constexpr double kMessageSize = 35;
constexpr double kKnobTop = -260;
constexpr double kKnobTravel = 555;

// Counts UTF-8 characters by skipping continuation bytes, so a two-byte letter counts once.
std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xc0) != 0x80; }));
}

void removeFirst(std::string& text, std::string_view what, std::string_view by = {}) {
  const std::size_t at = text.find(what);
  if (at != std::string::npos) text.replace(at, what.size(), by);
}

/// The page's body, with its doubled blanks, tabs and line breaks thinned out. A page that never closes its body
/// shows to its end.
std::string cleaned(std::string page) {
  // A pass takes out at most one match of each pattern, which bounds the work; a page with more
  // than 500 of one keeps the rest.
  for (int pass = 0; pass < kCleaningPasses; ++pass) {
    removeFirst(page, "  ");
    removeFirst(page, "\t");
    removeFirst(page, "<br /><br />", "<br />");
    removeFirst(page, "<br />");
  }
  const std::size_t body = page.find("<body>");
  const std::size_t from = body == std::string::npos ? 0 : body;
  const std::size_t end = page.find("</body>", from);
  const std::size_t to = end == std::string::npos ? page.size() : end + std::string_view("</body>").size();
  return page.substr(from, to - from);
}

}  // namespace

PrivacyText::PrivacyText(Clip& screen, std::string pageAddress)
    : field_(screen.child<TextField>("txt")),
      knob_(screen.child("btnScroll")),
      pageAddress_(std::move(pageAddress)),
      top_(0),
      readingSize_(field_.style().size) {
  // The text is laid out from its top left corner, so that its height can change without moving its first line.
  const Rect box = field_.style().box;
  field_.setPosition({field_.x() + box.x, field_.y() + box.y});
  field_.set(&TextStyle::box, Rect{0, 0, box.width, box.height});
  // Taken after the move above, as this is the upper limit for scrolling.
  top_ = field_.y();
  retrying_.onTick([this] { everyFrame(); });
  layOut(platform().files().readString(Folder::Storage, kCacheFile), false);
  request();
}

void PrivacyText::request() {
  if (pageAddress_.empty()) return;
  page_ = platform().network().get(pageAddress_, retrying_.guard([this](const Response& answer) {
    if (!answer.ok()) return platform().log().warn(words("[CtrlEU] the privacy page failed: ", answer.error));
    stopRetries();
    layOut(answer.body, true);
  }));
}

void PrivacyText::stopRetries() { retrying_.clear(); }

void PrivacyText::stopWhenLeft(Clip& watched) {
  watched_ = watched;
  watchedFrame_ = watched.currentFrame();
}

void PrivacyText::everyFrame() {
  // Clearing the hooks ends the retries for good, even if the watched clip returns to its frame.
  if (watched_ && watched_->currentFrame() != watchedFrame_) return stopRetries();
  if (!message_ || retries_ >= CALL_TRY_MAX) return;
  // The countdown runs in ticks, and only while the message is up.
  if (--countdown_ > 0) return;
  countdown_ = CALL_TRY_EVERY_SEC;
  ++retries_;
  request();
}

void PrivacyText::layOut(const std::optional<std::string>& text, bool fromPage) {
  // Missing or too short text leaves here, before the cache is written, so it cannot replace a
  // good copy.
  if (!text || characters(*text) < MIN_TEXT_LEN) {
    message_ = true;
    Rect box = field_.style().box;
    box.height = kMessageHeight;
    field_.set(&TextStyle::box, box);
    field_.set(&TextStyle::size, kMessageSize);
    field_.setText(TXT_PLEASE_CONNECT);
    field_.setY(lowest_);
    placeKnob();
    return;
  }
  message_ = false;
  // A page that arrives after the message is read at the rules' own size, as the cached text is on a later start.
  field_.set(&TextStyle::size, readingSize_);
  field_.setY(kReadingTop);
  placeKnob();
  Rect box = field_.style().box;
  box.height = kLayingOutHeight;
  field_.set(&TextStyle::box, box);
  // Cached text was cleaned before it was stored, so only a fresh page goes through cleaning.
  const std::string html = fromPage ? cleaned(*text) : *text;
  field_.setHtml(html, LINK_COLOR);
  if (html.size() > kMostCachedBytes) {
    platform().log().note("[CtrlEU] the privacy text is too long for its cache, and is shown without being kept");
    // An older copy goes too, or the next start would show outdated text.
    platform().files().remove(Folder::Storage, kCacheFile);
  } else {
    platform().files().writeStringBehind(Folder::Storage, kCacheFile, html);
  }
  box.height = field_.textHeight() + kRoomBelowText;
  field_.set(&TextStyle::box, box);
  // Scrolled to its end, the box's lower edge rests at 400: text 1900 high makes a box of 2000 and
  // a lowest position of -1600.
  lowest_ = kWindowBottom - box.height;
}

void PrivacyText::scrollBy(double distance) {
  // Short text can have a lowest position below its top; taking the smaller keeps the clamp's
  // bounds in order and holds such text still.
  field_.setY(std::clamp(field_.y() + distance, std::min(lowest_, top_), top_));
  placeKnob();
}

void PrivacyText::placeKnob() {
  const double span = lowest_ - top_;
  // Halfway down gives 0.5 and puts the knob at -260 + 555 * 0.5 = 17.5; a zero span would divide
  // by zero, so it counts as the top.
  const double share = span == 0 ? 0 : (field_.y() - top_) / span;
  knob_.setY(kKnobTop + kKnobTravel * std::clamp(share, 0.0, 1.0));
}

}  // namespace ladle
