#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/event_dispatcher.h"
#include "display/hooks.h"
#include "platform/network.h"

namespace ladle {

class Node;

/// A client of the maker's gameplay statistics and links service. At its start it announces the game, offers the
/// brand's item in the root object's context menu, and learns from the answer which addresses the brand's web site,
/// its social page and a "more" button lead to, and whether that button should be hidden.
class Service : public EventDispatcher {
 public:
  static constexpr std::string_view SERVICE_READY = "service ready";
  static constexpr std::string_view SERVICE_ERROR = "service error";
  static constexpr std::string_view NETWORK_ERROR = "network error";
  static constexpr std::string_view MENU_ITEM = "Vovuvid Erura";

  /// Where the service and the brand are; the defaults are the brand's own addresses.
  struct Addresses {
    std::string endpoint = "https://stats.vovuvid-erura.example/api/gameplay.php";
    std::string site = "https://www.vovuvid-erura.example/";
    std::string social = "https://social.vovuvid-erura.example/vovuviderura";
  };

  /// One item of a context menu: its caption and what choosing it does.
  struct MenuItem {
    std::string caption;
    std::function<void()> choose;
  };

  static Service& getInstance();

  Service();
  explicit Service(Addresses addresses);

  /// `test`, when not empty, marks the request as a test one.
  void init(Node& root, std::string_view key, std::string_view id, std::string_view gameTitle,
            std::string_view test = {});

  bool isServiceAvaiable() const { return available_; }
  int hide_more() const { return hideMore_; }
  const std::string& getTextLink() const { return textUri_; }
  const std::string& getBtnLink() const { return btnUri_; }
  const std::string& getFaceBookLink() const { return facebookUri_; }
  /// The root object's menu, without the platform's own items.
  const std::vector<MenuItem>& contextMenu() const { return menu_; }

  void openLinkText();
  void openLinkFacebook();
  void openLinkMore();

  /// An answer of the service, as XML.
  void applyAnswer(std::string_view text);

 private:
  void open(const std::string& address);

  Addresses addresses_;
  std::string btnUri_;
  std::string facebookUri_;
  std::string textUri_;
  bool available_ = true;
  int hideMore_ = 0;
  std::vector<MenuItem> menu_;
  Request request_;
  Hooks hooks_;
};

}  // namespace ladle
