#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "display/event_dispatcher.h"
#include "display/hooks.h"
#include "platform/native/rating_service.h"

namespace ladle {

class Document;
class Store;

/// The classic dialog's default texts, and when the rating service first prompts.
struct RateBoxOptions {
  std::string titleLabel = "RATE US";
  std::string messageCustom = "Rate and/or Comment this game if you like it!";
  std::string labelRateNow = "Rate Now";
  std::string askMeLater = "Not Now";
  std::string neverAskAgain = "Don't ask again";
  int numberBeforeRating = 2;
  int numberTimeAfterTriggerEvent = 1;
  int numberDayBeforeRating = -1;
  int numberDayBeforeRatingAskAgain = 1;
};

/// Asks the player to rate the game in the store it came from: the store's in-app review while the store's limit
/// allows, the classic rate dialog after that. What it counts is kept per version of the game.
class RateBoxExample : public EventDispatcher {
 public:
  static constexpr std::string_view DID_RATE = "didRate";
  static constexpr std::string_view REVIEW_LIMIT_REACHED = "reviewLimitReached";
  static constexpr int LIMIT_INAPP_REVIEW_GOOGLE = 2;  ///< also where the service names no store
  static constexpr int LIMIT_INAPP_REVIEW_IOS = 4;

  /// Without the platform's rating service it stays inert: every question answers false, every request does nothing.
  explicit RateBoxExample(Document& document, std::optional<std::string> appId = std::nullopt,
                          RateBoxOptions options = {});

  bool areRatingConditionsMet() const;
  bool didRateCurrentVersion() const;
  bool isRatingControllerLimitReached() const;
  void incrementEventCounter();
  void showRatingDialog();

  void enableInlineStoreView() {}
  void setAutoPrompt(bool useAutoPrompt = true);
  void ratingToStore();
  void resetRateBox();

  /// The titles and labels of the classic dialog, in the player's language.
  const std::string& Title() const { return title_; }
  const std::string& Message() const { return message_; }
  const std::string& LabelRate() const { return labelRate_; }
  const std::string& AskMeLater() const { return askMeLater_; }
  const std::string& NeverAskAgain() const { return neverAskAgain_; }

 private:
  void chooseTexts(const RateBoxOptions& options);
  void onServiceEvent(RatingService::Event event);
  int counter() const;
  static void note(std::string_view line);

  Document& document_;
  std::shared_ptr<RatingService> service_;
  InstallerStore store_ = InstallerStore::Unnamed;
  Store* storage_ = nullptr;
  std::string title_;
  std::string message_;
  std::string labelRate_;
  std::string askMeLater_;
  std::string neverAskAgain_;
  Hooks application_;
  Hooks myTimerRateUs_;  ///< the busy period of an in-app review
  bool reviewBusy_ = false;
};

}  // namespace ladle
