#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/hooks.h"
#include "display/lifetime.h"
#include "platform/network.h"
#include "promo/banner/banner_params.h"

namespace ladle {

class InterstitialAds;
class MoreGamesApp;
class OrvaneBanner;
class StorageInstalledGames;
class Node;

/// The front's state, one for each run of the display, so that a test can start the game twice in one process.
struct FrontState {
  FrontState();
  ~FrontState();

  // What `init` keeps for the start.
  Ref<Node> stage;
  std::string key;
  int startVersion = 2;
  int startAlign = 0;

  bool inited = false;
  std::string age = "-1";
  BannerParams params;
  Ref<Node> bannerContainer;

  /// 0 idle, -1 asked, 1 answered.
  int getAuthLoaded = 0;
  Hooks getAuthLoadTimer;
  /// -1 waiting, 0 a list may be asked for, 1 a list has come.
  int moreGameListloaded = -1;
  Hooks moreGameListloadTimer;

  int masterId = 0;
  std::string moreGamesAppList;
  bool moreGamesEnable = false;
  bool appDeactivatedNow = false;
  std::string testEventText;

  std::unique_ptr<StorageInstalledGames> storage;
  std::unique_ptr<InterstitialAds> interstitial;
  std::unique_ptr<MoreGamesApp> moreGames;
  std::unique_ptr<OrvaneBanner> banner;

  Hooks application;
  Hooks bannerChecks;
  /// Answers still wanted.
  std::vector<Request> requests;
};

FrontState& frontState();

/// Sends a request whose answer is wanted, and keeps it until then.
void ask(const std::string& address, std::function<void(const Response&)> done);
void askPost(const std::string& address, const FormFields& form, std::function<void(const Response&)> done);
/// Writes the front's one log line.
void frontLog(std::string_view line);

}  // namespace ladle
