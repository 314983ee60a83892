/*
 * Runs the statistics client against a loopback server whose body and status a test sets before
 * each run, and checks what the client announces, which links it offers and whether it counts as
 * available. run() hooks both events before init sends the request, then lets the answer arrive
 * and a frame deliver it. Links the service does not give keep their defaults.
 */
#include <gmock/gmock.h>

#include "display/runtime.h"
#include "promo/stats/service.h"
#include "support/loopback_server.h"
#include "support/on_display.h"

namespace ladle {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The statistics service as a test answers it, over TLS on this machine.
struct StatsService : testing::Test {
  StatsService() {
    HeadlessOptions options;
    options.settings.caFile = server.caFile();
    options.settings.promoUrl = server.address();  // the link is up while the settings name a server
    game = std::make_unique<OnDisplay>(options);
  }
  /// Starts the client and waits for its answer; what it announced.
  std::vector<std::string> run(Service& service) {
    std::vector<std::string> heard;
    Hooks hooks;
    for (const auto event : {Service::SERVICE_READY, Service::SERVICE_ERROR}) {
      hooks.on(service, event, [&heard, event] { heard.emplace_back(event); });
    }
    // The ampersand in the key has to arrive as %26, or it would end the parameter.
    service.init(stage(), "key&1", "42", "Little Ladle");
    game->runner.settle();
    game->runner.tick();
    return heard;
  }
  Service::Addresses addresses() const {
    return {.endpoint = server.address() + "api/gameplay.php",
            .site = "https://site.example/",
            .social = "https://social.example/"};
  }

  // The server's function reads the answer and the status at each call, so a test changes them
  // between runs without a new server.
  std::string answer;
  int status = 200;
  LoopbackServer server{
      [this](const LoopbackServer::Call&) -> LoopbackServer::Reply { return {.body = answer, .status = status}; }};
  std::unique_ptr<OnDisplay> game;
};

TEST_F(StatsService, TakesTheLinksTheServiceGivesAndTellsWhenItIsReady) {
  answer = "<data><response>ok</response><btn_url>https://more.example/</btn_url><hide_more>1</hide_more></data>";
  Service service(addresses());
  EXPECT_THAT(run(service), testing::ElementsAre("service ready"));
  const auto call = server.calls().at(0);
  EXPECT_EQ(call.path, "/api/gameplay.php");
  EXPECT_THAT(call.target, StartsWith("/api/gameplay.php?key=key%261&id=42&rand="));
  EXPECT_EQ(service.getBtnLink(), "https://more.example/") << "the campaign query goes with the default";
  // The answer names only the button's link, so the text link and the menu entry keep the default
  // site.
  EXPECT_EQ(service.getTextLink(), "https://site.example/");
  EXPECT_EQ(service.hide_more(), 1);
  EXPECT_TRUE(service.isServiceAvaiable());
  ASSERT_EQ(service.contextMenu().size(), 1u);
  EXPECT_EQ(service.contextMenu()[0].caption, "Vovuvid Erura");
  service.contextMenu()[0].choose();
  EXPECT_THAT(game->machine.device().opened, testing::ElementsAre("https://site.example/"));
}

TEST_F(StatsService, KeepsItsDefaultsWhenTheServiceFailsOrAnswersNothingItReads) {
  struct Case {
    const char* answer;
    int status;
    std::vector<std::string> heard;
    bool available;
  };
  // A service that answers failure is still ready, but not available. A body that is no XML
  // announces nothing, and status 500 announces an error; both leave the service available.
  const Case cases[] = {
      {"<data><response>failure</response></data>", 200, {"service ready"}, false},
      {"not xml at all <", 200, {}, true},
      {"", 500, {"service error"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    answer = c.answer;
    status = c.status;
    Service service(addresses());
    EXPECT_EQ(run(service), c.heard);
    EXPECT_EQ(service.isServiceAvaiable(), c.available);
    // The default link carries the application id and the game's name, with its space as %20.
    EXPECT_THAT(service.getBtnLink(),
                StartsWith("https://site.example/?utm_source=" + game->machine.device().info().applicationId +
                           "&utm_medium=game&utm_campaign=Little%20Ladle"));
    EXPECT_EQ(service.getFaceBookLink(), "https://social.example/");
  }
}

}  // namespace
}  // namespace ladle
