#include "display/runtime.h"

#include <malloc.h>

#include "display/clip.h"
#include "display/compositor/compositor.h"
#include "display/compositor/raster_cache.h"
#include "display/library/library.h"
#include "display/scheduler.h"
#include "display/turn.h"
#include "platform/log.h"

namespace ladle {
namespace {

Runtime* current = nullptr;

void gatherClips(Node& node, std::vector<Ref<Clip>>& clips) {
  if (auto* clip = dynamic_cast<Clip*>(&node)) clips.emplace_back(clip);
  for (const auto& child : node.children()) gatherClips(*child, clips);
}

// A frame at 30 a second lasts 33 ms. Reading ahead only begins in a frame that is not yet 12 ms old, and stops 4 ms
// later at most, so that it never makes a frame long.
constexpr std::chrono::milliseconds kReadAheadBefore{12};
constexpr std::chrono::milliseconds kReadAheadSlice{4};

}  // namespace

Runtime& runtime() {
  if (!current) throw std::logic_error("no runtime is running");
  return *current;
}

Runtime::Runtime(Platform& platform)
    : platform_(platform),
      library_(std::make_unique<Library>(platform.assetFolder())),
      scheduler_(std::make_unique<Scheduler>()),
      compositor_(std::make_unique<Compositor>()) {
  if (current) throw std::logic_error("only one runtime can run at a time");
  current = this;
  // Pictures come and go by megabytes. Each in a mapping of its own gives its memory back to the system when it goes;
  // otherwise the allocator soon keeps them in its heap, where freed pieces between live ones stay the game's.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(RasterCache::kOwnMappingFrom));
  compositor_->rasteriseInBackground(platform.rasterisesInBackground());
  stage_->setName("stage");
  stage_->root_ = overlay_->root_ = true;
  turn::setFaultHandler([this](std::string_view what) { platform_.log().fault("[Runtime] " + std::string(what)); });
}

Runtime::~Runtime() {
  // The display goes first, since its objects may use services as they go; those may still ask for the stage.
  for (Node* root : {stage_.get(), overlay_.get()}) {
    while (!root->children_.empty()) root->children_.back()->remove();
  }
  turn::settle();
  while (!services_.empty()) {
    auto last = std::move(services_.back().object);
    services_.pop_back();
    last.reset();
    turn::settle();
  }
  removeAllListeners();
  *scheduler_ = {};
  stage_.reset();
  overlay_.reset();
  turn::settle();
  turn::setFaultHandler({});
  current = nullptr;
}

void* Runtime::findService(const std::type_info& type) const {
  // By identity, not by name: two classes of one name in two files' unnamed namespaces are two services, and some
  // compilers give their type information equal names.
  const auto found = std::ranges::find_if(services_, [&](const Service& service) { return service.type == &type; });
  return found == services_.end() ? nullptr : found->object.get();
}

Picture Runtime::snapshot(const Node& node, const Rect& area, double pixelsPerUnit) {
  turn::settle();
  return compositor_->snapshot(node, area, pixelsPerUnit, 0);
}

Picture Runtime::snapshot() {
  turn::settle();
  return compositor_->snapshot(*stage_, kStageArea, 1, 0xffffffff);
}

bool Runtime::awaits(Movement movement) const {
  return std::ranges::any_of(awaited_, [&](const Awaited& a) { return a.movement == movement && a.during.alive(); });
}

void Runtime::await(Movement movement, Lifetime::Watch during) {
  std::erase_if(awaited_, [](const Awaited& awaited) { return !awaited.during.alive(); });
  awaited_.push_back({movement, std::move(during)});
}

void Runtime::tick() {
  frameBegan_ = std::chrono::steady_clock::now();
  turn::settle();
  scheduler_->fire(now());
  ++ticks_;
  pointer_.tick();
  advanceTimelines();
  dispatchEvent(events::kTick);
}

void Runtime::advanceTimelines() {
  std::vector<Ref<Clip>> clips;
  gatherClips(*stage_, clips);
  gatherClips(*overlay_, clips);
  for (const auto& clip : clips) {
    if (clip) turn::run([&] { clip->advance(); });
  }
}

std::vector<PixelRect> Runtime::draw(Picture& screen) {
  std::vector<PixelRect> changed;
  turn::settle();
  turn::run([&] { changed = compositor_->update(screen, {stage_.get(), overlay_.get()}); });
  readAhead();
  return changed;
}

void Runtime::readAhead() {
  const auto now = std::chrono::steady_clock::now();
  if (now - frameBegan_ > kReadAheadBefore) return;
  turn::run([&] { library_->readAheadUntil(now + kReadAheadSlice); });
}

void Runtime::onPointer(PointerAction action, double x, double y) {
  turn::settle();
  pointer_.handle(action, {x, y});
}

void Runtime::onPinch(double factor) {
  Event event(events::kPinch);
  event.factor = factor;
  dispatchEvent(event);
}

void Runtime::onPan(double dx, double dy) {
  Event event(events::kPan);
  event.point = {dx, dy};
  dispatchEvent(event);
}

void Runtime::onReading(Reading reading) {
  Event event(events::kReading);
  event.reading = reading;
  dispatchEvent(event);
}

void Runtime::onKey(DeviceKey key) {
  Event event(events::kKey);
  event.key = key;
  dispatchEvent(event);
}

}  // namespace ladle
