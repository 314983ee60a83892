// Renders symbols of the library as one contact sheet. No class is bound, so no script runs.

#include <CLI/CLI.hpp>
#include <iostream>

#include "contact_sheet.h"
#include "display/clip.h"
#include "display/library/library.h"
#include "display/lines.h"
#include "display/runtime.h"
#include "display/zone.h"
#include "platform/headless/headless_platform.h"

namespace ladle {
namespace {

// Shared out among the columns as the most a picture's longer side may take. The sheet adds a gap
// to each cell, so the PNG can come out a little wider.
constexpr int kSheetWidth = 1920;
constexpr int kMostFramesUnasked = 12;
constexpr double kMargin = 12;

struct Options {
  std::vector<std::string> symbols;
  std::vector<int> frames;
  std::vector<std::string> parameters;
  std::vector<std::string> choices;
  std::string out;
  std::string assets;
  int ticks = 20;
  // Zero or less lets the number of shots decide.
  int columns = 0;
  bool zones = false;
};

struct Shot {
  std::string symbol;
  int frame;
};

// Splits each text at its first '=', so a value may hold another one. A text without '=' becomes
// both key and value, because npos + 1 wraps to 0: "skin" gives skin=skin. Of two texts with the
// same key the later wins.
std::map<std::string, std::string> pairsOf(const std::vector<std::string>& assignments) {
  std::map<std::string, std::string> pairs;
  for (const auto& text : assignments) pairs[text.substr(0, text.find('='))] = text.substr(text.find('=') + 1);
  return pairs;
}

// A name ending in '/' stands for the symbols the library lists under it, each shown once, at
// frame 1; a symbol asked for by its own name gets a spread of frames. Frames given in the options
// replace both, and are not checked against the clip's length here.
std::vector<Shot> shotsOf(const Options& options) {
  std::vector<Shot> shots;
  for (const auto& asked : options.symbols) {
    for (const auto& symbol : asked.ends_with('/') ? library().symbols(asked, true) : std::vector{asked}) {
      library().check(symbol);
      const int total = create<Clip>(symbol)->totalFrames();
      const int spread = asked.ends_with('/') ? 1 : std::min(total, kMostFramesUnasked);
      for (const int frame : options.frames) shots.push_back({symbol, frame});
      for (int i = 0; options.frames.empty() && i < spread; ++i) {
        // Runs from the first frame to the last: 50 frames in 12 shots give 1, 5, 9, 14 and so on
        // up to 50. The inner max avoids a division by zero when there is one shot.
        shots.push_back({symbol, 1 + i * (total - 1) / std::max(spread - 1, 1)});
      }
    }
  }
  return shots;
}

void outlineZones(const Node& node, Lines& lines) {
  // Children come before the type test, so that zones inside a node that is no zone are still
  // found.
  for (const auto& child : node.children()) outlineZones(*child, lines);
  if (!dynamic_cast<const Zone*>(&node)) return;
  const Rect box = node.stageBounds();
  lines.moveTo({box.x, box.y});
  for (const Point corner :
       {Point{box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}, {box.x, box.y}}) {
    lines.lineTo(corner);
  }
}

// Each shot gets a fresh clip, removed again at the end, so nothing one shot did to its clip
// carries over to the next. Bounds are measured after the ticks, since entrances and nested clips
// may have moved things.
Picture render(const Shot& shot, const Options& options, double cellWidth) {
  Clip& clip = stage().make<Clip>(Seed(shot.symbol, pairsOf(options.parameters)));
  clip.gotoAndStop(shot.frame);
  for (int i = 0; i < options.ticks; ++i) runtime().tick();
  if (options.zones) {
    auto& lines = clip.make<Lines>();
    lines.lineStyle(3, 0xff00ff);
    outlineZones(clip, lines);
  }
  const Rect bounds = clip.localBounds();
  // A clip that is empty, or covers more than 70% of the stage's width, is shown as the whole
  // stage; anything smaller is cropped to its bounds and a margin.
  const bool isScreen = bounds.empty() || bounds.intersection(kStageArea).width > 0.7 * kStageWidth;
  const Rect area = isScreen ? kStageArea : bounds.grown(kMargin);
  // Shrinks but does not enlarge: in a 480 wide cell an area of 960 by 540 is halved, while one of
  // 200 by 100 keeps its size.
  const double scale = std::min(1.0, cellWidth / std::max(area.width, area.height));
  Picture picture = runtime().snapshot(clip, area, scale);
  clip.remove();
  return picture;
}

void preview(const Options& options) {
  HeadlessPlatform platform({.assetFolder = options.assets});
  Runtime runtime(platform);
  // Set before the first clip is made. A choice that was not given answers 1; one that is not a
  // number throws only when its name is asked for.
  library().setChoices([chosen = pairsOf(options.choices)](const std::string& name) {
    return chosen.contains(name) ? std::stoi(chosen.at(name)) : 1;
  });
  const auto shots = shotsOf(options);
  // Twelve shots give the root of 9, so three columns and four rows, with 640 for each picture.
  const int columns =
      options.columns > 0 ? options.columns : static_cast<int>(std::ceil(std::sqrt(shots.size() * 0.75)));
  ContactSheet sheet;
  for (const Shot& shot : shots) {
    const std::string name = shot.symbol.substr(shot.symbol.rfind('/') + 1);
    sheet.add(render(shot, options, 1.0 * kSheetWidth / columns), std::to_string(shot.frame) + "  " + name);
  }
  sheet.save(options.out, columns);
  // Comes after the save, so the sheet is there to look at even when the run ends as a failure.
  if (!platform.log().faults.empty()) throw std::runtime_error(platform.log().faults.front());
}

}  // namespace
}  // namespace ladle

int main(int argc, char** argv) {
  ladle::Options options;
  CLI::App app("Renders symbols of the library as one contact sheet.");
  app.add_option("symbol", options.symbols, "Symbols, or folders ending in /")->required();
  app.add_option("--out", options.out, "The PNG to write")->required();
  app.add_option("--frames", options.frames, "Frames, as 1,6,50; an even spread otherwise")->delimiter(',');
  app.add_option("--ticks", options.ticks, "Ticks that pass on each frame first, for entrances and nested clips");
  app.add_option("--with", options.parameters, "Parameters, as skin=ffcc33")->delimiter(',');
  app.add_option("--choose", options.choices, "The player's choices, as pingID=2")->delimiter(',');
  app.add_option("--columns", options.columns, "Pictures in a row");
  app.add_option("--assets", options.assets, "Another asset folder");
  app.add_flag("--zones", options.zones, "Outline the unseen hit shapes");
  // Leaves main by itself, with its own exit code, on wrong arguments or a call for help.
  CLI11_PARSE(app, argc, argv);
  try {
    ladle::preview(options);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
