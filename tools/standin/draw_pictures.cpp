// Renders the drawings of a folder of the stand-in's site to the PNG pictures that the stand-in serves, with the
// game's own drawing engine, so that the pictures look like the rest of the game.

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "display/clip.h"
#include "display/runtime.h"
#include "platform/headless/headless_platform.h"
#include "platform/picture_codec.h"

namespace {

void draw(const std::filesystem::path& folder, double pixels, double across) {
  ladle::HeadlessPlatform platform({.assetFolder = folder.string()});
  ladle::Runtime runtime(platform);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string symbol = entry.path().stem().string();
    ladle::Clip& clip = ladle::stage().make<ladle::Clip>(ladle::Seed(symbol));
    // A drawing spans from its origin to its far corner; the icons are 200 across, the banner backgrounds longer.
    const ladle::Rect bounds = clip.localBounds();
    const ladle::Rect area{0, 0, std::round(bounds.right()), std::round(bounds.bottom())};
    const ladle::Picture picture = runtime.snapshot(clip, area, pixels / across);
    clip.remove();
    std::ofstream(folder / (symbol + ".png"), std::ios::binary) << ladle::encodePng(picture);
    std::cout << symbol << ".png\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  double pixels = 256;
  double across = 200;
  CLI::App app("Renders a folder's drawings to PNG pictures beside them.");
  app.add_option("folder", folder, "A folder of SVG drawings")->required();
  app.add_option("--size", pixels, "The pixels that an icon's side takes");
  app.add_option("--across", across, "The units that make that side: pictures are drawn at size / across");
  CLI11_PARSE(app, argc, argv);
  try {
    draw(folder, pixels, across);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
