/*
 * Runs CurlNetwork against a loopback TLS server in the same process and checks which requests
 * succeed, which fail and which leave no trace at the server. The fixture's fetch turns the
 * asynchronous get into a plain return value by settling the network before it reads the answer.
 * The server's own list of calls then shows what really arrived. The last test needs no server: it
 * puts good and bad addresses to isOpenableAddress.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/common/curl_network.h"
#include "support/loopback_server.h"

namespace ladle {
namespace {

using namespace std::chrono_literals;

class Requests : public testing::Test {
 protected:
  Response fetch(CurlNetwork& from, const std::string& path) {
    std::optional<Response> answer;
    // The address ends in a slash, so paths are given without a leading one: "missing" arrives at
    // the server as "/missing".
    const Request request = from.get(server.address() + path, [&](const Response& response) { answer = response; });
    EXPECT_TRUE(request.pending());
    from.settle(20s);
    // Throws when no answer came within the 20 seconds, so a lost callback cannot pass for a
    // failed response.
    return answer.value();
  }

  LoopbackServer server{[](const LoopbackServer::Call& call) -> LoopbackServer::Reply {
    if (call.path == "/redirect") return {.status = 302, .location = call.fields.at("to")};
    if (call.path == "/missing") return {.status = 404};
    if (call.path == "/large") return {std::string(5000, 'x')};
    if (call.path == "/slow") std::this_thread::sleep_for(300ms);
    return {"hello"};
  }};
  // The server must be declared before the settings and the settings before the network, since
  // each initialiser reads the member above it.
  Settings settings{.makerUrl = server.address(), .caFile = server.caFile()};
  CurlNetwork network{settings, {.bytes = 1000}};
};

TEST_F(Requests, AreAnsweredOverTlsWithinTheirLimits) {
  EXPECT_EQ(fetch(network, "redirect?to=/").body, "hello");
  // Three separate causes: a 404 status, a body of 5000 bytes against the limit of 1000, and a
  // redirect that leaves the web for a file.
  for (const char* path : {"missing", "large", "redirect?to=file:///etc/passwd"}) {
    EXPECT_FALSE(fetch(network, path).ok()) << path;
  }
  // The server sleeps 300 ms on this path, three times what this network allows.
  CurlNetwork impatient(settings, {.time = 100ms});
  EXPECT_FALSE(fetch(impatient, "slow").ok());
}

TEST_F(Requests, ReachNoServerThatIsUntrustedUnnamedOrOffline) {
  CurlNetwork untrusting({.makerUrl = server.address()});
  CurlNetwork serverless({.caFile = server.caFile()});
  EXPECT_FALSE(serverless.setLinkUp(true)) << "with no server there is nothing to reach, and no change to tell of";
  EXPECT_FALSE(serverless.reachable());
  EXPECT_TRUE(network.setLinkUp(false));
  // Each of the three fails for its own reason: no authority file, no server named, link down.
  // fetch also expects the request to be pending at first, so even these refusals arrive through
  // the callback.
  for (CurlNetwork* from : {&untrusting, &serverless, &network}) EXPECT_FALSE(fetch(*from, "").ok());
  EXPECT_TRUE(server.calls().empty());
}

TEST_F(Requests, ADroppedPostIsSentButNotAnswered) {
  // The field holds a space, an ampersand, an equals sign and a non-ASCII letter, so it comes back
  // whole only if names and values are encoded for the form.
  network.post(server.address(), {{"a b", "x&y=é"}}, [](const Response&) { FAIL(); }).cancel();
  network.settle(20s);
  EXPECT_EQ(server.calls().at(0).method, "POST");
  EXPECT_EQ(server.calls().at(0).fields.at("a b"), "x&y=é");
}

TEST(Addresses, OnlyWebAndStoreAddressesMayBeOpened) {
  for (const char* good : {"https://a.example/?b=c", "HTTP://a.example", "market://details?id=a"}) {
    EXPECT_TRUE(isOpenableAddress(good)) << good;
  }
  for (const char* bad :
       {"", "file:///etc/passwd", "javascript:x", "--help", "https://", "https://a b", "http://a\n"}) {
    EXPECT_FALSE(isOpenableAddress(bad)) << bad;
  }
}

}  // namespace
}  // namespace ladle
