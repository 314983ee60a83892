#include "promo/stats/service.h"

#include "display/runtime.h"
#include "platform/address.h"
#include "platform/chance.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/xml_text.h"
#include "privacy/consent_query.h"
#include "privacy/words.h"
#include "promo/answer_fields.h"

namespace ladle {
namespace {

/// The request's random part, which keeps caches from answering in the service's place.
constexpr int kLargestRandom = 9999999;

}  // namespace

Service& Service::getInstance() { return runtime().service<Service>(); }

Service::Service() : Service(Addresses{}) {}

Service::Service(Addresses addresses)
    : addresses_(std::move(addresses)),
      btnUri_(addresses_.site),
      facebookUri_(addresses_.social),
      textUri_(addresses_.site) {}

void Service::init(Node&, std::string_view key, std::string_view id, std::string_view gameTitle,
                   std::string_view test) {
  menu_ = {{std::string(MENU_ITEM), [this] { openLinkText(); }}};
  // The campaign tells the brand's site which game, and which installation, sent the player.
  btnUri_ += words("?utm_source=", queryEscape(platform().device().info().applicationId),
                   "&utm_medium=game&utm_campaign=", percentEncode(gameTitle));
  std::string address = words(addresses_.endpoint, "?key=", queryEscape(key), "&id=", queryEscape(id),
                              "&rand=", 1 + platform().chance().below(kLargestRandom));
  if (!test.empty()) address += words("&test=", queryEscape(test));
  if (!isWebAddress(address)) return dispatchEvent(SERVICE_READY);
  request_ = platform().network().get(address, hooks_.guard([this](const Response& answer) {
    if (!answer.ok()) return dispatchEvent(SERVICE_ERROR);
    applyAnswer(answer.body);
  }));
}

void Service::applyAnswer(std::string_view text) {
  const auto elements = xmlElementTexts(text, {"btn_url", "facebook_url", "text_url", "hide_more", "response"});
  if (!elements) return;
  const auto take = [&](const char* name, std::string& link) {
    const auto found = elements->find(name);
    if (found != elements->end()) link = found->second;
  };
  take("btn_url", btnUri_);
  take("facebook_url", facebookUri_);
  take("text_url", textUri_);
  const auto hide = elements->find("hide_more");
  hideMore_ = hide == elements->end() ? 0 : wholeNumber(nlohmann::json(hide->second)).value_or(0);
  const auto response = elements->find("response");
  available_ = response == elements->end() || response->second != "failure";
  dispatchEvent(SERVICE_READY);
}

void Service::open(const std::string& address) {
  if (!platform().device().openAddress(address)) {
    platform().log().warn(words("[Service] refused to open ", address));
  }
}

void Service::openLinkText() { open(textUri_); }
void Service::openLinkFacebook() { open(facebookUri_); }
void Service::openLinkMore() { open(btnUri_); }

}  // namespace ladle
