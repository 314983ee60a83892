/*
 * Drives the rating prompt against a fake store service and a fake document, to check which dialog
 * each store gets, how long the game is held busy and what is remembered between prompts. The
 * service is put into the machine first and the prompt built after it, as the prompt hands over
 * its texts and its listener while it is being built. The fake counts the requests, and `tell`
 * lets a test answer as the player would.
 */
#include <memory>

#include "ads/rate_box_example.h"
#include "display/clip.h"
#include "platform/native_services.h"
#include "platform/stores.h"
#include "privacy/document.h"
#include "support/on_display.h"

namespace ladle {
namespace {

/// A store's rating service that says which of its two dialogs was asked for.
class FakeRating : public RatingService {
 public:
  explicit FakeRating(InstallerStore store) : store_(store) {}

  InstallerStore installerStore() const override { return store_; }
  void setUp(const Setup& setup, std::function<void(Event)> listener) override {
    this->setup = setup;
    tell = std::move(listener);
  }
  void setAutoPrompt(bool) override {}
  void countLaunch() override {}
  void countSignificantEvent() override {}
  bool conditionsMet() const override { return true; }
  void reset() override {}
  void showRateDialog() override { ++classic; }
  void openStorePage() override {}
  bool supportsInAppReview() const override { return true; }
  void requestInAppReview() override { ++inApp; }

  Setup setup;
  std::function<void(Event)> tell;
  int classic = 0;
  int inApp = 0;

 private:
  InstallerStore store_;
};

// The prompt needs only the busy switch here: touching the clip throws and fails the test.
struct FakeDocument : Document {
  Clip& clip() override { throw std::logic_error("not used"); }
  Clip* bar_content() override { return nullptr; }
  void setPreloaderActive(bool active) override { busy = active; }
  bool busy = false;
};

struct RateBox : testing::Test, OnDisplay {
  std::shared_ptr<FakeRating> rating(InstallerStore store) {
    auto made = std::make_shared<FakeRating>(store);
    machine.native().rating = made;
    return made;
  }
  FakeDocument document;
};

struct StoreLimits {
  InstallerStore store;
  int inAppReviews;      ///< before the classic dialog takes over
  int limitEventWith;    ///< the request that announces the limit; 0 for none
  int limitReachedFrom;  ///< the request from which the button's limit test holds; 0 for never
};

TEST_F(RateBox, EachStoreAllowsItsInAppReviewsThenTheClassicDialog) {
  const StoreLimits cases[] = {{InstallerStore::GooglePlay, 2, 0, 1},
                               {InstallerStore::AppStore, 4, 4, 4},
                               {InstallerStore::Amazon, 0, 0, 0},
                               {InstallerStore::Unnamed, 2, 0, 0}};
  for (const StoreLimits& limits : cases) {
    const int storeNumber = static_cast<int>(limits.store);
    // The count of reviews is kept on the machine under the application and its version, so
    // without this each store would start with the count of the one before.
    platform()
        .stores()
        .open(machine.device().info().applicationId + "_" + machine.device().info().applicationVersion)
        .erase("reviewControllerCounter");
    auto service = rating(limits.store);
    RateBoxExample prompt(document);
    int announced = 0;
    Hooks heard;
    // Takes the number of in-app reviews at the moment of the announcement, so 4 for the App Store
    // means that the fourth was already asked for.
    heard.on(prompt, RateBoxExample::REVIEW_LIMIT_REACHED, [&] { announced = service->inApp; });
    for (int request = 1; request <= 6; ++request) {
      prompt.showRatingDialog();
      // With 2 allowed, request 5 finds min(5, 2) = 2 in-app reviews and max(0, 5 - 2) = 3 classic
      // dialogs.
      EXPECT_EQ(service->inApp, std::min(request, limits.inAppReviews)) << storeNumber << " request " << request;
      EXPECT_EQ(service->classic, std::max(0, request - limits.inAppReviews)) << storeNumber << " request " << request;
      EXPECT_EQ(prompt.isRatingControllerLimitReached(), limits.limitReachedFrom && request >= limits.limitReachedFrom)
          << storeNumber << " request " << request;
    }
    EXPECT_EQ(announced, limits.limitEventWith) << storeNumber;
  }
}

TEST_F(RateBox, AnInAppReviewKeepsTheGameBusyForTenSecondsFromTheFirstRequest) {
  // This store allows four in-app reviews, so the second request below is one as well and does not
  // fall to the classic dialog.
  rating(InstallerStore::AppStore);
  RateBoxExample prompt(document);
  prompt.showRatingDialog();
  EXPECT_TRUE(document.busy);
  runner.tick(5 * kFramesPerSecond);
  prompt.showRatingDialog();
  // Ten seconds and one tick from the first request but only about five from the second, so the
  // second did not start the time anew.
  runner.tick(5 * kFramesPerSecond + 1);
  EXPECT_FALSE(document.busy);
}

TEST_F(RateBox, RatingInTheClassicDialogIsKeptForThisVersionOnly) {
  auto service = rating(InstallerStore::Amazon);
  {
    RateBoxExample prompt(document);
    // Starts true, so that false afterwards also shows that the listener ran.
    bool ratedWhenTold = true;
    Hooks heard;
    heard.on(prompt, RateBoxExample::DID_RATE, [&] { ratedWhenTold = prompt.didRateCurrentVersion(); });
    prompt.showRatingDialog();
    service->tell(RatingService::Event::Rate);
    EXPECT_FALSE(ratedWhenTold) << "told before the flag is kept";
    EXPECT_TRUE(prompt.didRateCurrentVersion());
  }
  // A new prompt, built after the first has gone, can know this only from what was stored.
  EXPECT_TRUE(RateBoxExample(document).didRateCurrentVersion());
  machine.device().description.applicationVersion += ".1";
  EXPECT_FALSE(RateBoxExample(document).didRateCurrentVersion());
}

TEST_F(RateBox, WithoutARatingServiceThePromptIsInert) {
  RateBoxExample prompt(document);
  prompt.showRatingDialog();
  EXPECT_FALSE(prompt.areRatingConditionsMet());
  EXPECT_FALSE(prompt.didRateCurrentVersion());
  EXPECT_FALSE(document.busy);
  EXPECT_TRUE(machine.log().contains("[RateBox] RateBox is not supported on this platform (not android or ios!)"));
}

TEST_F(RateBox, TextsComeFromTheTablesWithAnUpperCaseFirstLetter) {
  auto service = rating(InstallerStore::Unnamed);
  RateBoxExample prompt(document);
  for (const std::string* text : {&service->setup.title, &service->setup.message, &service->setup.rateLabel,
                                  &service->setup.laterLabel, &service->setup.neverLabel}) {
    // An empty text has no front character, so the test stops here instead of reading it.
    ASSERT_FALSE(text->empty());
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text->front()))) << *text;
  }
}

}  // namespace
}  // namespace ladle
