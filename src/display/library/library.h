#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"

namespace ladle {

class Drawing;
struct Layer;
struct Markup;
struct Where;

/// The game's symbols, loaded by name on demand, and the classes that give some of them behaviour.
class Library {
 public:
  using Factory = std::function<Owned<Clip>(const Seed&)>;
  using Parameters = std::map<std::string, Markup, std::less<>>;

  /// As deep as symbols place one another; deeper, one contains itself.
  static constexpr int kDeepestNesting = 32;

  explicit Library(const std::filesystem::path& assets);
  ~Library();

  /// From now on the symbol is made as `T(seed, arguments...)`.
  template <class T, class... Arguments>
  void bind(const std::string& symbol, Arguments... arguments) {
    bindFactory(symbol, [=](const Seed& seed) -> Owned<Clip> { return create<T>(seed, arguments...); });
  }
  void bindFactory(const std::string& symbol, Factory factory);
  std::vector<std::string> boundSymbols() const;
  /// Where timelines with `by` or `shows` learn what the player has chosen. Until it is set, every choice is 1.
  void setChoices(std::function<int(const std::string& name)> choices);

  bool has(const std::string& symbol);
  /// Every symbol in a folder ("props/") and below it, or in the whole library. With `parts`, each drawing is followed
  /// by its named parts.
  std::vector<std::string> symbols(const std::string& folder = "", bool parts = false);
  /// Loads a symbol and all that it can place, and throws an `AssetError` at the first fault.
  void check(const std::string& symbol);

  // What clips are made of.

  Owned<Clip> instantiate(const Seed& seed);
  bool hasClass(const Timeline& timeline) const;
  std::shared_ptr<const Timeline> timeline(const std::string& symbol, const Parameters& parameters);
  /// Null for a layer that places a bare leaf.
  std::shared_ptr<const Timeline> timelineOf(const Layer& layer);
  std::shared_ptr<const Drawing> drawing(const std::string& symbol, const Parameters& parameters, const Where& from);

  /// Reads, while frames have time to spare, what `layer` of `in` places on `frame` of its own timeline (every frame
  /// when 0), and all that those place in turn, so that showing it later need not wait for its reading.
  void readAhead(std::shared_ptr<const Timeline> in, const Layer& layer, int frame);
  /// Reads ahead until the deadline; says whether anything is left to read.
  bool readAheadUntil(std::chrono::steady_clock::time_point deadline);

 private:
  struct Shelves;

  std::shared_ptr<const Timeline> load(const std::string& symbol, const Parameters& parameters, const Where& from);
  void check(const Layer& layer, int nesting);

  std::unique_ptr<Shelves> shelves_;
};

}  // namespace ladle
