#pragma once

#include <functional>
#include <string>

#include "display/hooks.h"
#include "display/node.h"
#include "platform/network.h"

namespace ladle {

/// One game's thumbnail in the banner. It loads its picture from the server and, once the picture is there, takes
/// taps: a tap reports itself and opens the game's store page.
class BannerThumbnail : public Node {
 public:
  BannerThumbnail(std::string gameId, std::string iconId, std::string campaignId, std::string marketUrl, int masterId,
                  double size);

  const std::string& game_id() const { return gameId_; }
  const std::string& campaign_id() const { return campaignId_; }
  bool loaded() const { return loaded_; }
  /// The picture's size, square.
  void setThumbSize(double size);
  double thumbSize() const { return size_; }

 private:
  void arrived(const Response& response);
  void tapped();

  std::string gameId_;
  std::string campaignId_;
  std::string marketUrl_;
  int masterId_;
  double size_;
  bool loaded_ = false;
  Request load_;
};

/// A picture of the server fitted into a node at a size, once it has arrived. Null when its address may not be
/// fetched; a failed load is not tried again.
Request loadThumb(const std::string& pictureId, Node& into, std::function<void(const Response&)> done);

}  // namespace ladle
