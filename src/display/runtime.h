#pragma once

#include <chrono>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "display/node.h"
#include "display/pointer.h"
#include "platform/platform.h"
#include "platform/program.h"

namespace ladle {

class Compositor;
class Library;
class Scheduler;

/// The running display: stage, library, pointer, timers and the game's services. There is one at a time, reached
/// through `runtime()`. It announces ticks, readings, keys and the application's comings and goings (see `events`).
class Runtime : public Program, public EventDispatcher {
 public:
  explicit Runtime(Platform& platform);
  ~Runtime() override;

  Platform& platform() { return platform_; }
  Library& library() { return *library_; }
  Scheduler& scheduler() { return *scheduler_; }
  Pointer& pointer() { return pointer_; }
  Node& stage() { return *stage_; }
  /// Above the stage and no part of it: the device's own controls and notices, which are in no snapshot.
  Node& overlay() { return *overlay_; }
  /// How many ticks have passed.
  long ticks() const { return ticks_; }

  /// The one service of a class, made on first use and ended with the runtime. This is what a class's `getInstance`,
  /// `instance` or `INS` returns.
  template <class T, class... Arguments>
  T& service(Arguments&&... arguments) {
    if (T* known = findService<T>()) return *known;
    auto made = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    services_.push_back({&typeid(T), made});
    return *made;
  }
  /// Null while there is none.
  template <class T>
  T* findService() {
    return static_cast<T*>(findService(typeid(T)));
  }

  /// A picture of an area of a node, in the node's own coordinates; clear where nothing is drawn.
  Picture snapshot(const Node& node, const Rect& area, double pixelsPerUnit = 1);
  /// An opaque picture of the stage at its own size.
  Picture snapshot();

  /// Accepted and ignored: the game always draws smoothly, which costs no more than drawing roughly would.
  void setRenderingQuality(std::string_view) {}
  /// Whether the game is waiting for the player to make this movement.
  bool awaits(Movement movement) const;
  void await(Movement movement, Lifetime::Watch during);

  void tick() override;
  std::vector<PixelRect> draw(Picture& screen) override;
  bool showsHandCursor() const override { return pointer_.overHandCursor(); }
  void onPointer(PointerAction action, double x, double y) override;
  void onPinch(double factor) override;
  void onPan(double dx, double dy) override;
  void onReading(Reading reading) override;
  void onKey(DeviceKey key) override;
  void onActivate() override { dispatchEvent(events::kActivate); }
  void onDeactivate() override { dispatchEvent(events::kDeactivate); }
  void onExiting() override { dispatchEvent(events::kExiting); }
  void onNetworkChange() override { dispatchEvent(events::kNetworkChange); }

 private:
  struct Service {
    const std::type_info* type;
    std::shared_ptr<void> object;
  };
  struct Awaited {
    Movement movement;
    Lifetime::Watch during;
  };

  void* findService(const std::type_info& type) const;
  void advanceTimelines();
  /// Spends what is left of a short frame on reading what the game will show next.
  void readAhead();

  Platform& platform_;
  std::unique_ptr<Library> library_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Compositor> compositor_;
  Owned<Node> stage_ = create<Node>();
  Owned<Node> overlay_ = create<Node>();
  Pointer pointer_{*stage_, *overlay_};
  std::vector<Service> services_;
  std::vector<Awaited> awaited_;
  long ticks_ = 0;
  std::chrono::steady_clock::time_point frameBegan_;
};

Runtime& runtime();

inline Platform& platform() { return runtime().platform(); }
inline Library& library() { return runtime().library(); }
inline Node& stage() { return runtime().stage(); }
inline Pointer& pointer() { return runtime().pointer(); }
inline Millis now() { return platform().clock().now(); }

inline constexpr Rect kStageArea{0, 0, kStageWidth, kStageHeight};

}  // namespace ladle
