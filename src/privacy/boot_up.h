#pragma once

#include "display/node.h"
#include "privacy/document.h"

namespace ladle {

/// The start-up sequence. The preloader counts only once it has finished.
class BootUp : public Node {
 public:
  static constexpr std::string_view CONSENT_ACQUIRE = "CONSENT_ACQUIRE";

  /// Makes the sequence, as a child of the document clip, on the first call. It starts at the next tick.
  static BootUp& init(Document& document);
  static BootUp& instance();

  explicit BootUp(Document& document);

  bool isInit() const { return isInit_; }
  /// Offers a place for the privacy button. Without a consent to revisit it stays empty.
  void addConfigBtn(Node&) {}

 private:
  void start();

  Document& document_;
  bool isInit_ = false;
  Hooks starting_{watch()};
};

}  // namespace ladle
