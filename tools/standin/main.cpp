/*
 * Fills one route table, hands every request to it through a callback and sleeps until a signal
 * sets the stop flag. The server has to exist before the promotion routes and the settings file
 * are made, since both need its address and the settings name its certificate file too. A standard
 * exception on the way reaches the handler at the end and gives exit status 1.
 */
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "promo_routes.h"
#include "stand_in_routes.h"

namespace {

// The handlers do no more than set this flag; a volatile sig_atomic_t is one of the few things a
// signal handler may write.
volatile std::sig_atomic_t stopping = 0;

}  // namespace

// Serves the maker's consent script, privacy page and cross-promotion over TLS on this machine, with a certificate made
// at start, and writes the settings that point the game at it.
int main(int argc, char** argv) try {
  using namespace ladle;
  std::filesystem::path settings = "standin-settings.json";
  std::filesystem::path script = standInSite() / "consent_script.txt";
  std::filesystem::path page = standInSite() / "privacy.mobile.html";
  CLI::App command("A stand-in for the maker's servers, on this machine only", "standin");
  command.add_option("--settings", settings, "Where to write the game's settings")->type_name("FILE");
  command.add_option("--script", script, "The consent script to serve")->type_name("FILE")->check(CLI::ExistingFile);
  command.add_option("--page", page, "The privacy page to serve")->type_name("FILE")->check(CLI::ExistingFile);
  CLI11_PARSE(command, argc, argv);

  // Declared before the server, whose callback holds a reference to it, so that it is destroyed
  // after the server.
  StandInRoutes routes;
  addMakerRoutes(routes, script, page);
  LoopbackServer server([&routes](const LoopbackServer::Call& call) {
    std::cout << call.method << ' ' << call.target << std::endl;
    return routes.answer(call);
  });
  addPromoRoutes(routes, server.address());
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // message below names it.
  std::ofstream(settings) << nlohmann::json{{"maker_url", server.address()},
                                            {"promo_url", server.address()},
                                            {"ca_file", server.caFile().string()}}
                                 .dump(2)
                          << '\n';
  std::cout << "Serving at " << server.address() << "\nStart the game with: build/bin/little-ladle --settings "
            << std::filesystem::absolute(settings).string() << "\nCtrl-C ends the stand-in." << std::endl;
  std::signal(SIGINT, [](int) { stopping = 1; });
  std::signal(SIGTERM, [](int) { stopping = 1; });
  while (!stopping) pause();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "standin: " << error.what() << '\n';
  return 1;
}
