#pragma once

#include <optional>
#include <string>

#include "display/clip.h"
#include "display/hooks.h"
#include "platform/network.h"

namespace ladle {

class Clip;
class Node;
class TextField;

/// The maker's privacy text on the privacy screen: fetched at start, kept in a cache file, retried a few times while
/// only the "please connect" message shows, and scrolled with its knob.
class PrivacyText {
 public:
  static constexpr int CALL_TRY_EVERY_SEC = 240;  ///< frames between two retries
  static constexpr int CALL_TRY_MAX = 5;
  static constexpr std::size_t MIN_TEXT_LEN = 3000;
  static constexpr std::string_view TXT_PLEASE_CONNECT = "Please connect to Internet to read our Privacy Rules";
  static constexpr std::string_view DIRECTORY = "privacyPolicyHalvorn";
  static constexpr std::string_view kCacheFile = "privacyPolicyHalvorn/privacypolicy.ptx";

  /// Lays out the cached text and asks for the page.
  PrivacyText(Clip& screen, std::string pageAddress);

  /// A page's text, or the cache's; nothing shows the message.
  void layOut(const std::optional<std::string>& text, bool fromPage);
  /// Moves the text by a distance, within its ends.
  void scrollBy(double distance);
  void stopRetries();
  /// Stops the retries too once the clip shows another frame than it does now.
  void stopWhenLeft(Clip& watched);
  bool showsMessage() const { return message_; }
  TextField& field() { return field_; }

 private:
  void request();
  void everyFrame();
  void placeKnob();

  TextField& field_;
  Node& knob_;
  std::string pageAddress_;
  double top_;          ///< where the text's top stands when it is read from the start
  double lowest_ = 0;   ///< where it stands when its end is in sight
  double readingSize_;  ///< the rules' own type size, which the larger "please connect" message must not leave behind
  bool message_ = false;
  int countdown_ = CALL_TRY_EVERY_SEC;
  int retries_ = 0;
  Request page_;
  Ref<Clip> watched_;
  int watchedFrame_ = 0;
  Hooks retrying_;
};

}  // namespace ladle
