#include "icecream/levels/spread.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "icecream/game.h"

namespace ladle::icecream {
namespace {

constexpr double kZones = 15;
constexpr int kBrushMargin = 100;  // the stamp's picture is this much wider and higher than the dab
constexpr int kPaintWidth = 980;
constexpr int kPaintHeight = 360;
constexpr PixelRect kStampArea{0, 0, 300, 300};
constexpr int kStampLeft = 100;  // the stamp's corner lies this far left of and above the brush's tips
constexpr int kStampUp = 50;
constexpr int kSubSteps = 10;  // the brush feels its way to the finger in tenths, sliding along the edge
constexpr double kFollow = 5;  // and then goes a fifth of the way there
constexpr int kFastest = 21;
constexpr double kSmallest = 0.5;  // of its size, once the plate is covered
constexpr double kScaleEase = 4;
constexpr double kMirrored = -1;  // the hint rubs from the plate's middle towards the patch

}  // namespace

MiniGameSpread::MiniGameSpread(Node& container)
    : MiniGame(container, "icecream/level12/McMiniGameSpread"),
      brush_(pictureOf("icecream/level12/brshMc", kBrushMargin)) {
  setProStep(100 / kZones);
  for (const auto& zone : mc().child("hitCont").children()) {
    zone->setAlpha(0);
    zones_.emplace_back(*zone);
  }
  mc().child("rad").setAlpha(0);
  paint_.emplace(mc().child("spr.msk"), kPaintWidth, kPaintHeight);
  setState([this] { stateGame(); });
}

void MiniGameSpread::stateGame() {
  if (drag_) {
    moveTool();
    stampTool();
    coverZones();
    scaleTool();
  }
  placeLead();
}

// The brush first dips into the butter bowl and is carried over to the iron: the rubbing hint waits until it is there.
bool MiniGameSpread::brushInHand() const { return mc().child("btr").onLastFrame(); }

bool MiniGameSpread::onRad(Point inClip) const { return mc().child("rad").hitsShape(mc().toStage(inClip)); }

void MiniGameSpread::moveTool() {
  Clip& tool = mc().child("btr");
  const Game& game = Game::INS();
  const Point target = mc().toLocal({double(game.px), double(game.py)});
  const double targetX = std::trunc(target.x);
  const double targetY = std::trunc(target.y);
  double u = tool.x();
  double v = tool.y();
  const double stepX = std::trunc((targetX - u) / kSubSteps);
  const double stepY = std::trunc((targetY - v) / kSubSteps);
  for (int i = 0; i < kSubSteps; ++i) {
    u += stepX;
    if (!onRad({u, v})) u -= stepX;
    v += stepY;
    if (!onRad({u, v})) v -= stepY;
  }
  const auto towards = [](double from, double to) {
    return std::clamp(std::trunc((to - from) / kFollow), double(-kFastest), double(kFastest));
  };
  tool.setPosition({tool.x() + towards(tool.x(), u), tool.y() + towards(tool.y(), v)});
}

void MiniGameSpread::stampTool() {
  const Clip& tool = mc().child("btr");
  const Clip& spr = mc().child("spr");
  paint_->stamp(brush_, kStampArea, static_cast<int>(tool.x() - spr.x() - kStampLeft),
                static_cast<int>(tool.y() - spr.y() - kStampUp));
}

void MiniGameSpread::coverZones() {
  const Point tips = mc().child("btr").toStage({});
  std::erase_if(zones_, [&](const Ref<Node>& zone) {
    if (!zone || !zone->hitsShape(tips)) return false;
    zone->remove();
    proPlus();
    return true;
  });
}

void MiniGameSpread::scaleTool() {
  Clip& tool = mc().child("btr");
  const double s = 1 - kSmallest * pro() / 100;
  tool.setScale(tool.scaleY() + (s - tool.scaleX()) / kScaleEase);
}

void MiniGameSpread::placeLead() {
  Clip* lead = mc().find("lead");
  if (!lead) return;
  const Clip& tool = mc().child("btr");
  if (!leadZone_ || leadZone_->gone() || !leadZone_->parent()) {
    double nearest = std::numeric_limits<double>::max();
    leadZone_ = nullptr;
    for (const Ref<Node>& zone : zones_) {
      if (!zone) continue;
      const double away = distance(zone->position(), tool.position());
      if (away < nearest) nearest = away, leadZone_ = zone;
    }
  }
  lead->setVisible(bool(leadZone_) && brushInHand());
  if (!leadZone_) return;
  const Point spot = leadZone_->position();
  lead->setPosition(spot);
  // From the side nearer the plate's middle, so that the finger never starts on the overlay at the edges.
  const double middle = mc().child("rad").x();
  lead->setScale(spot.x > middle ? kMirrored : 1, 1);
}

void MiniGameSpread::free() {
  if (paint_) paint_->free();
  brush_ = {};
  MiniGame::free();
}

}  // namespace ladle::icecream
