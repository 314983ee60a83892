#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/library/timeline.h"

namespace ladle {

class Catalogue;

/// The value of one of the player's choices, counted from 1.
using ChoiceLookup = std::function<int(const std::string& name)>;

/// Turns the text of a symbol into a `Timeline`.
class TimelineReader {
 public:
  TimelineReader(Catalogue& catalogue, const ChoiceLookup& choices) : catalogue_(catalogue), choices_(choices) {}

  /// `from` is the place that asks for it, for the message should a parameter be unknown.
  std::shared_ptr<const Timeline> read(const std::string& symbol, const Variables& parameters, const Where& from);

 private:
  /// What layers are read in.
  struct Scope {
    const Variables& variables() const { return *shared; }

    std::string folder;
    std::shared_ptr<const Variables> shared;  ///< shared by the layers of a scope, which only read them
    std::vector<Span> spans;                  ///< for layers that give none
    int nesting = 0;
  };

  Scope scopeOf(const std::string& symbol, const Markup& text, const Variables& parameters, const Where& from,
                const Variables& added = {});
  void readPlaying(const Markup& text, Timeline& timeline);
  void readLayers(const Markup& text, const Scope& scope, Timeline& timeline);
  void readEntry(const Markup& entry, const Scope& scope, Timeline& timeline);
  void include(const Markup& entry, const Scope& scope, Timeline& timeline);
  Layer readLayer(const Markup& entry, const Scope& scope, const Timeline& timeline);
  void readContent(const Markup& entry, const Scope& scope, const Timeline& timeline, Layer& layer);
  void readMovement(const Markup& entry, const Timeline& timeline, Layer& layer);
  std::shared_ptr<const Timeline> readGroup(const Markup& entry, const Scope& scope, const Timeline& outer);

  Catalogue& catalogue_;
  const ChoiceLookup& choices_;
};

}  // namespace ladle
