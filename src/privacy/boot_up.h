#pragma once

#include <functional>
#include <optional>
#include <string>

#include "display/node.h"
#include "privacy/consent_backdrop.h"
#include "privacy/document.h"

namespace ladle {

/// The start-up sequence. It runs the consent script with its popups, the ad network's consent form where the script
/// asks for it and the advertising-identifier request, then fixes the tracking id and announces "CONSENT_ACQUIRE".
/// The preloader counts only once it has finished. Its getters are the one read-only view of the consent.
class BootUp : public Node {
  struct Token {};

 public:
  static constexpr std::string_view CONSENT_ACQUIRE = "CONSENT_ACQUIRE";
  static constexpr int STAGE_WIDTH = 1280;
  static constexpr int STAGE_HEIGHT = 768;

  /// Makes the sequence, as a child of the document clip, on the first call. It starts at the next tick.
  static BootUp& init(Document& document);
  static BootUp& instance();

  BootUp(Token, Document& document);

  bool isInit() const { return isInit_; }
  bool isIBA() const { return IBA_; }
  const std::optional<std::string>& advertiserId() const { return advertiserId_; }
  bool isCoppa() const;
  bool isCoppaEU() const;
  bool isCoppaWR() const;
  std::string getContentRating() const;
  std::optional<std::string> approximativeRegion() const;
  bool isFundingChoice() const;
  bool isSkipFundingChoice() const;
  int agree() const;
  std::string os() const;

  /// What the installed-games store may do with its list.
  struct StoreAccess {
    bool write = false;
    bool read = false;
  };
  /// What the sequence asks of the cross-promotion, which stands on a floor above it; the game fills these in.
  struct Promotion {
    /// Whether the cross-promotion has started.
    std::function<bool()> started;
    /// The installed-games store reads the rights again, where the cross-promotion has started.
    std::function<void()> rightsChanged;
    /// None while there is no installed-games store.
    std::function<std::optional<StoreAccess>()> storeAccess;
    /// The maker's application ids and game keys, comma lists paired by position.
    std::function<void(const std::string& applicationIds, const std::string& gameKeys)> scanInstalledGames;
  };
  Promotion promotion;
  bool promotionStarted() const { return promotion.started && promotion.started(); }
  void promotionRightsChanged() const {
    if (promotion.rightsChanged) promotion.rightsChanged();
  }
  std::optional<StoreAccess> promotionStoreAccess() const {
    return promotion.storeAccess ? promotion.storeAccess() : std::nullopt;
  }

  /// Puts the corner menu with the privacy and consent buttons into a screen's placeholder.
  void addConfigBtn(Node& holder);
  void log_trace(std::string_view message) const;

 private:
  void initRoot();
  void hndSeverStringLoaded();
  void hndFormsClosed();
  void requestIDFA();
  void startApp();
  void logTcfKeys() const;
  void logValues() const;

  Document& document_;
  bool isInit_ = false;
  bool IBA_ = true;
  std::optional<std::string> advertiserId_;
  bool startAppStarted_ = false;
  Hooks starting_{watch()};
  Hooks consentForm_{watch()};
  Hooks identifier_{watch()};
  ConsentBackdrop backdrop_;
};

}  // namespace ladle
