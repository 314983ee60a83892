/*
 * Chooses between the store's in-app review and the classic rate dialog, and counts the reviews it
 * has requested. The constructor gives the rating service its texts and prompt rules, then opens a
 * store whose name holds the application's version; the count and the rated flag live there.
 * Events from the service come back through onServiceEvent, which records a rating and tells the
 * listeners. When the platform has no rating service, service_ and storage_ both stay null, so the
 * methods that need them test for that first.
 */
#include "ads/rate_box_example.h"

#include <algorithm>
#include <utility>

#include "display/runtime.h"
#include "localization/localization_gametitle.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/native_services.h"
#include "platform/stores.h"
#include "privacy/document.h"

namespace ladle {
namespace {

using Loc = LocalizationGAMETITLE;

constexpr Millis kReviewBusyTime = 10'000;  ///< an in-app review reports nothing back, so the game waits this long
constexpr const char* kCounter = "reviewControllerCounter";
constexpr const char* kDidRate = "didRate";

// Length in bytes of a UTF-8 character, read from its first byte: below 0x80 it is one byte, below
// 0xe0 two, below 0xf0 three, otherwise four. For example, 0xc3, the first byte of "é", gives 2.
std::size_t firstCharacterLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xe0) return 2;
  return lead < 0xf0 ? 3 : 4;
}

/// The table's text with its first character in upper case and the rest as it is, or the default when it is empty.
std::string textOf(std::string_view key, const std::string& fallback) {
  const std::string text = Loc::INS().getTxt(key);
  if (text.empty()) return fallback;
  // The minimum keeps the length inside the text if its only character is cut short. Both bytes of
  // an "é" go to inCase together, since half a character has no upper case.
  const std::size_t length = std::min(text.size(), firstCharacterLength(static_cast<unsigned char>(text[0])));
  return inCase(text.substr(0, length), LetterCase::Up, Loc::INS().language().tag) + text.substr(length);
}

const char* storeName(InstallerStore store) {
  switch (store) {
    case InstallerStore::AppStore: return "App Store";
    case InstallerStore::GooglePlay: return "Google Play";
    case InstallerStore::Amazon: return "Amazon";
    case InstallerStore::Other: return "other";
    case InstallerStore::Unnamed: break;
  }
  return "none";
}

}  // namespace

RateBoxExample::RateBoxExample(Document& document, std::optional<std::string> appId, RateBoxOptions options)
    : document_(document), service_(platform().native().rating) {
  if (!service_) {
    note("RateBox is not supported on this platform (not android or ios!)");
    return;
  }
  chooseTexts(options);
  store_ = service_->installerStore();
  const bool ios = store_ == InstallerStore::AppStore || store_ == InstallerStore::Unnamed;
  service_->setAutoPrompt(false);
  service_->setUp({.applicationId = appId.value_or(""),
                   .way = ios ? RatingService::Way::Ios : RatingService::Way::Android,
                   .launchesUntilPrompt = options.numberBeforeRating,
                   .daysUntilPrompt = options.numberDayBeforeRating,
                   .daysBeforeReminding = options.numberDayBeforeRatingAskAgain,
                   .eventsUntilPrompt = options.numberTimeAfterTriggerEvent,
                   .title = title_,
                   .message = message_,
                   .rateLabel = labelRate_,
                   .laterLabel = askMeLater_,
                   .neverLabel = neverAskAgain_},
                  application_.guard([this](RatingService::Event event) { onServiceEvent(event); }));
  // Reached only past the null test above, so the handler can use service_ without a test of its
  // own.
  application_.on(runtime(), events::kActivate, [this] { service_->countLaunch(); });

  const DeviceInfo& device = platform().device().info();
  const std::string name = device.applicationId + "_" + device.applicationVersion;
  note("rateBox storage file name : " + name);
  // The version is part of the name, so a new version of the game opens a different store, where
  // the count begins at 0 and no rating has been recorded.
  storage_ = &platform().stores().open(name);
  if (!storage_->has(kCounter)) storage_->setNumber(kCounter, 0);
}

void RateBoxExample::note(std::string_view line) { platform().log().note("[RateBox] " + std::string(line)); }

void RateBoxExample::chooseTexts(const RateBoxOptions& options) {
  title_ = textOf(Loc::IDS_TR_RATE_US, options.titleLabel);
  message_ = textOf(Loc::IDS_TR_RATE_AND_COMMENT, options.messageCustom);
  labelRate_ = textOf(Loc::IDS_TR_RATE_NOW, options.labelRateNow);
  askMeLater_ = textOf(Loc::IDS_TR_NOT_NOW, options.askMeLater);
  neverAskAgain_ = textOf(Loc::IDS_TR_DO_NOT_ASK_AGAIN, options.neverAskAgain);
}

void RateBoxExample::onServiceEvent(RatingService::Event event) {
  using Event = RatingService::Event;
  switch (event) {
    case Event::Rate:
      note("User did rate!");
      // The service gets this handler before the constructor opens the store, so an event can find
      // storage_ still null; a rating that comes then is neither announced nor recorded.
      if (!storage_) return;
      dispatchEvent(DID_RATE);  // before the flag is kept, so a listener still reads the old answer
      storage_->setNumber(kDidRate, 1);
      storage_->flush();
      return;
    case Event::Later: return note("user declined to rate.");
    case Event::Never: return note("user will never rate!");
    case Event::DialogShown: return note("Prompt is showing");
    case Event::ReviewCompleted: return note("We displayed the rating dialog");
  }
}

// Without a store the count reads as 0, so callers need no null test.
int RateBoxExample::counter() const { return storage_ ? static_cast<int>(storage_->number(kCounter)) : 0; }

bool RateBoxExample::areRatingConditionsMet() const { return service_ && service_->conditionsMet(); }

bool RateBoxExample::didRateCurrentVersion() const { return storage_ && storage_->number(kDidRate) == 1; }

bool RateBoxExample::isRatingControllerLimitReached() const {
  if (!service_) return false;
  note("rating counter isRatingControllerLimitReached : " + std::to_string(counter()));
  // With a limit of 4, the App Store answers true from a count of 4, as 4 > 3 but 3 is not. Google
  // Play answers true from a count of 1, and the remaining values of store_ answer false at any
  // count.
  if (store_ == InstallerStore::AppStore) return counter() > LIMIT_INAPP_REVIEW_IOS - 1;
  if (store_ == InstallerStore::GooglePlay) return counter() > 0;
  return false;
}

void RateBoxExample::incrementEventCounter() {
  if (!service_) return;
  service_->countSignificantEvent();
  note("incremented event count.");
}

void RateBoxExample::showRatingDialog() {
  if (!service_) return;
  const bool supported = service_->supportsInAppReview();
  note("Showing dialog...");
  note(std::string("review is Supported : ") + (supported ? "true" : "false"));
  note(std::string("installer store : ") + storeName(store_));
  note("reviewControllerCounter : " + std::to_string(counter()));

  const bool appStore = store_ == InstallerStore::AppStore;
  const bool google = store_ == InstallerStore::GooglePlay || store_ == InstallerStore::Unnamed;
  // The count is tested before this request is added to it. On the App Store, counts 0 to 3 give
  // an in-app review and 4 gives the classic dialog; on Google Play, or where no store is named, 0
  // and 1 give the review and 2 the dialog. Amazon and other stores get the dialog at any count.
  const bool inApp = supported && ((appStore && counter() < LIMIT_INAPP_REVIEW_IOS) ||
                                   (google && counter() < LIMIT_INAPP_REVIEW_GOOGLE));
  if (!inApp) {
    note("Showing Legacy Review...");
    return service_->showRateDialog();
  }
  note("Showing In-App Review...");
  note("Timer started");
  document_.setPreloaderActive(true);
  // The busy time ends ten seconds after the first request; one inside that time does not lengthen it.
  if (!std::exchange(reviewBusy_, true)) {
    // With requests at 0 s and 4 s, the preloader goes off at 10 s: the second request finds
    // reviewBusy_ already true and starts no timer. A request after that starts a new period.
    myTimerRateUs_.after(kReviewBusyTime, [this] {
      note("Timer stopped");
      reviewBusy_ = false;
      document_.setPreloaderActive(false);
    });
  }
  service_->requestInAppReview();
  // The count goes up with each request, not with each review the player completes, as nothing
  // here waits for an answer.
  const int reviews = counter() + 1;
  storage_->setNumber(kCounter, reviews);
  // The new count is stored before the event goes out, so a listener that asks about the limit
  // already sees it. After three earlier requests, reviews is 4 and the event is sent.
  if (reviews >= LIMIT_INAPP_REVIEW_IOS) dispatchEvent(REVIEW_LIMIT_REACHED);
  storage_->flush();
  note("rating counter : " + std::to_string(reviews));
}

void RateBoxExample::setAutoPrompt(bool useAutoPrompt) {
  if (service_) service_->setAutoPrompt(useAutoPrompt);
}

void RateBoxExample::ratingToStore() {
  if (service_) service_->openStorePage();
}

void RateBoxExample::resetRateBox() {
  if (!service_) return;
  service_->reset();
  note("Reset.");
}

}  // namespace ladle
