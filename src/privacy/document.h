#pragma once

namespace ladle {

class Clip;

/// What the floors below the shell need of the document clip.
class Document {
 public:
  virtual Clip& clip() = 0;
  /// The preloader's bar; null once the game has begun.
  virtual Clip* bar_content() = 0;
  /// While it is set, leaving the application opens no resume panel.
  virtual void setPreloaderActive(bool active) = 0;
  /// Starts watching the network for the adverts, once consent is settled.
  virtual void startNetworkWatcher() {}

 protected:
  ~Document() = default;
};

}  // namespace ladle
