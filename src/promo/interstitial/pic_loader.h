#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/bitmap.h"
#include "display/hooks.h"
#include "platform/network.h"

namespace ladle {

/// The pictures of the interstitial, by address: from memory, else from a file, else downloaded with a few tries
/// and kept in a file for later runs. Five built-in pictures answer to fixed names.
class PicLoader {
 public:
  /// Frames, times the try, between one download try and the next.
  static constexpr int LOADER_DELAY = 2 * 30;
  static constexpr int LOADER_MAX_TRY = 5;
  static constexpr std::string_view kFolder = "orvane/interstitialAds/images";

  /// Told when a target's picture has been put in.
  using Arrived = std::function<void(Bitmap& target)>;

  /// `external`: the files lie in the folder shared with the maker's other games.
  explicit PicLoader(bool external);
  ~PicLoader();
  PicLoader(const PicLoader&) = delete;
  PicLoader& operator=(const PicLoader&) = delete;

  /// Shows the picture of an address or built-in name in the target, now or when it comes, at a size in design units
  /// (-1 leaves that dimension as the picture has it). An empty address, or one that is no web address and no
  /// built-in name, leaves the target as it was.
  void replaceBmd(Bitmap& target, double width, double height, const std::string& address, Arrived arrived = {});

  /// Whether the picture has been decoded in this run.
  bool holds(const std::string& address) const { return memory_.contains(address); }
  /// Downloads waiting for their next try or under way.
  std::size_t downloads() const { return queue_.size(); }

 private:
  struct Wish {
    Ref<Bitmap> target;
    double width = -1;
    double height = -1;
    Arrived arrived;
  };
  struct Download {
    std::string address;
    long id = 0;
    bool loaded = false;
    int wait = 0;
    int tries = 0;
    Request request;
  };

  std::shared_ptr<const Picture> find(const std::string& address);
  void tryDisk(const std::string& address);
  void queueDownload(const std::string& address);
  void advanceDownloads();
  void start(Download& download);
  void downloaded(long id, const Response& response);
  void fill(const std::string& address, const std::shared_ptr<const Picture>& picture);
  static void show(Bitmap& target, const std::shared_ptr<const Picture>& picture, double width, double height);

  bool external_;
  std::map<std::string, std::shared_ptr<const Picture>, std::less<>> memory_;
  std::map<std::string, std::vector<Ref<Bitmap>>> waiting_;
  std::vector<Wish> wishes_;
  std::vector<Download> queue_;
  long lastId_ = 0;
  Hooks hooks_;
};

}  // namespace ladle
