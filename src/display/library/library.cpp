/*
 * Loads timelines and drawings by symbol, keeps them for the next request, and makes clips from
 * them. All state lives in `Shelves`, behind a pointer that keeps its types out of the header. A
 * timeline is stored under its symbol, its parameters and the current value of each choice it
 * depends on, so a new choice leads to another entry and nothing has to be cleared. Drawings are
 * stored by symbol and parameters alone.
 */
#include "display/library/library.h"

#include <unordered_map>

#include "display/button.h"
#include "display/library/catalogue.h"
#include "display/library/drawing.h"
#include "display/library/read_ahead.h"
#include "display/library/svg_source.h"
#include "display/library/timeline_reader.h"

namespace ladle {
namespace {

// Counted in layers rather than timelines, as `load` passes each timeline's layer count as its
// weight.
constexpr std::size_t kLayersKept = 6000;

// Parameters come from a sorted map, so equal ones give the same key: `hat` with size 2 and colour
// red is always "hat colour=red size=2".
std::string keyOf(std::string symbol, const Variables& parameters) {
  for (const auto& [name, value] : parameters) symbol.append(" ").append(name).append("=").append(value.flattened());
  return symbol;
}

}  // namespace

struct Library::Shelves {
  /// The names of the choices that a symbol's look depends on.
  const std::vector<std::string>& choicesOf(const std::string& symbol) {
    // The entry is made even for a symbol that is no timeline, so the catalogue is asked about
    // each symbol once.
    const auto [entry, isNew] = choiceNames.try_emplace(symbol);
    if (isNew && catalogue.isTimeline(symbol)) {
      const auto text = catalogue.timelineText(symbol);
      if (const auto* shows = text->find("shows")) entry->second.push_back(shows->string());
      if (const auto* by = text->find("by")) {
        for (const Markup& key : by->map().keys) entry->second.push_back(key.text);
      }
    }
    return entry->second;
  }

  // Has to stay the first member: the constructor's `Shelves{Catalogue(assets)}` fills members in
  // order and leaves the rest to their defaults.
  Catalogue catalogue;
  ChoiceLookup choices = [](const std::string&) { return 1; };
  std::map<std::string, Factory> classes;
  std::unordered_map<std::string, std::vector<std::string>> choiceNames;
  RecentlyUsed<std::string, std::shared_ptr<const Timeline>> timelines{kLayersKept};
  // Kept as long as the library lives, unlike timelines.
  std::unordered_map<std::string, std::shared_ptr<const Drawing>> drawings;
  ReadAhead ahead;
};

Library::Library(const std::filesystem::path& assets)
    : shelves_(std::make_unique<Shelves>(Shelves{Catalogue(assets)})) {}

Library::~Library() = default;

void Library::bindFactory(const std::string& symbol, Factory factory) {
  shelves_->classes[symbol] = std::move(factory);
}

std::vector<std::string> Library::boundSymbols() const {
  std::vector<std::string> bound;
  for (const auto& [symbol, factory] : shelves_->classes) bound.push_back(symbol);
  return bound;
}

void Library::setChoices(ChoiceLookup choices) { shelves_->choices = std::move(choices); }

bool Library::has(const std::string& symbol) {
  return shelves_->catalogue.isTimeline(symbol) || std::filesystem::exists(shelves_->catalogue.drawingFile(symbol));
}

std::vector<std::string> Library::symbols(const std::string& folder, bool parts) {
  Catalogue& catalogue = shelves_->catalogue;
  std::vector<std::string> all;
  for (const std::string& symbol : catalogue.symbolsIn(folder)) {
    all.push_back(symbol);
    if (!parts || catalogue.isTimeline(symbol)) continue;
    // The "symbol#part" form is what `drawing` takes apart again. Timelines are listed without
    // parts.
    for (const std::string& part : partsOf(catalogue.drawingFile(symbol))) all.push_back(symbol + "#" + part);
  }
  return all;
}

// A bound class goes before the button, so a symbol that is both is made by its own factory.
Owned<Clip> Library::instantiate(const Seed& seed) {
  const auto bound = shelves_->classes.find(seed.timeline->symbol);
  if (bound != shelves_->classes.end()) return bound->second(seed);
  if (seed.timeline->button) return create<Button>(seed);
  return create<Clip>(seed);
}

bool Library::hasClass(const Timeline& timeline) const {
  return timeline.button || shelves_->classes.contains(timeline.symbol);
}

std::shared_ptr<const Timeline> Library::timeline(const std::string& symbol, const Variables& parameters) {
  return load(shelves_->catalogue.resolve(symbol, "", {}), parameters, {});
}

// A layer without a symbol holds its group inline. An unnamed layer that places a plain drawing
// needs no timeline and gets null; give the same layer a name and it gets a timeline wrapped
// around the drawing.
std::shared_ptr<const Timeline> Library::timelineOf(const Layer& layer) {
  if (layer.symbol.empty()) return layer.group;
  const bool bare = layer.name.empty() && !shelves_->catalogue.isTimeline(layer.symbol);
  return bare ? nullptr : load(layer.symbol, layer.parameters, layer.where);
}

std::shared_ptr<const Timeline> Library::load(const std::string& symbol, const Variables& parameters,
                                              const Where& from) {
  std::string key = keyOf(symbol, parameters);
  // With its one choice at 2, `hat` is stored as "hat 2". Once the player picks 3, the key no
  // longer matches and the symbol is read anew, while clips already made hold on to the old
  // timeline.
  for (const auto& choice : shelves_->choicesOf(symbol)) key += " " + std::to_string(shelves_->choices(choice));
  if (const auto* known = shelves_->timelines.find(key)) return *known;
  const std::shared_ptr<const Timeline> timeline =
      shelves_->catalogue.isTimeline(symbol)
          ? TimelineReader(shelves_->catalogue, shelves_->choices).read(symbol, parameters, from)
          : Timeline::of({.symbol = symbol, .parameters = parameters, .where = from});
  // The extra 1 gives even a timeline without layers some weight.
  return shelves_->timelines.put(key, timeline, timeline->layers.size() + 1);
}

std::shared_ptr<const Drawing> Library::drawing(const std::string& symbol, const Variables& parameters,
                                                const Where& from) {
  // A reference to the stored slot, which is filled at the end. If something throws before that,
  // the slot stays null and the next call tries again.
  auto& drawing = shelves_->drawings[keyOf(symbol, parameters)];
  if (drawing) return drawing;
  const auto mark = symbol.find('#');
  SvgRequest request{shelves_->catalogue.drawingFile(symbol), mark == std::string::npos ? "" : symbol.substr(mark + 1)};
  // Parameters of a drawing have to be single values; a list or map fails here.
  for (const auto& [name, value] : parameters) request.parameters[name] = value.string();
  // The drawing remembers `from` of the first request only, so later users of the same drawing see
  // that place in a fault.
  return drawing = std::make_shared<Drawing>(std::move(request), from);
}

void Library::readAhead(std::shared_ptr<const Timeline> in, const Layer& layer, int frame) {
  shelves_->ahead.ask(std::move(in), layer, frame);
}

bool Library::readAheadUntil(std::chrono::steady_clock::time_point deadline) {
  return shelves_->ahead.readUntil(*this, deadline);
}

void Library::check(const std::string& symbol) {
  check(Layer{.symbol = shelves_->catalogue.resolve(symbol, "", {})}, 0);
}

// Follows masks and inner layers depth first. Depth is the only guard against endless recursion:
// level 32 still passes, and 33 is taken for a symbol that contains itself.
void Library::check(const Layer& layer, int nesting) {
  if (nesting > kDeepestNesting) layer.where.fail(layer.symbol + " contains itself");
  if (layer.mask) check(*layer.mask, nesting + 1);
  if (const auto timeline = timelineOf(layer)) {
    for (const Layer& inner : timeline->layers) check(inner, nesting + 1);
  } else if (!layer.symbol.empty()) {
    // The result is not needed; asking for it makes the drawing read its file, which brings out
    // any fault.
    drawing(layer.symbol, layer.parameters, layer.where)->bounds();
  }
}

}  // namespace ladle
