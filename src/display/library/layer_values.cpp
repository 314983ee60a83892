/*
 * Turns parsed markup into the spans, changes, motions, text styles and filters of a layer. Frame
 * numbers and labels are checked against the timeline, and a bad value fails at its own place in
 * the file. Readers of maps overwrite only what a key gives, so defaults or inherited values stay
 * for the rest. Keyed changes and motions share the same readers for pose and easing.
 */
#include "display/library/layer_values.h"

namespace ladle::layer_values {
namespace {

constexpr std::string_view kEasingKeys = "ease times arc";

// The names passed over are collected during the search, so a failure can list them all. Matching
// is exact, capitals included.
template <class T>
T oneOf(const Markup& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::string known;
  for (const auto& [name, choice] : choices) {
    if (name == value.string()) return choice;
    known.append(" ").append(name);
  }
  value.where.fail("'" + value.text + "' is not one of:" + known);
}

// In a clip of 48 frames, "7" gives 7 to 7, "5-20" gives 5 to 20 and "20-" gives 20 to 48. The
// first dash splits the text, so a label used here cannot contain one.
Span spanOf(const Markup& value, const Timeline& timeline) {
  const auto part = [&](std::string text) {
    // Each half keeps the place of the whole value, so a fault in it is still reported with file
    // and line.
    return frameOf({.text = std::move(text), .where = value.where}, timeline);
  };
  const auto dash = value.string().find('-');
  if (dash == std::string::npos) return {part(value.text), part(value.text)};
  const std::string end = value.text.substr(dash + 1);
  const Span span{part(value.text.substr(0, dash)), end.empty() ? timeline.frames : part(end)};
  if (span.last < span.first) value.where.fail("frames " + value.text + " run backwards");
  return span;
}

// Leaves `easing` and `arc` alone where the map is silent. A motion relies on this to keep what it
// took from `like`.
void readEasing(const Markup& map, Easing& easing, double& arc) {
  if (const auto* ease = map.find("ease")) {
    const auto curve = Easing::curveNamed(ease->string());
    if (!curve) ease->where.fail("unknown easing '" + ease->text + "'");
    easing.curve = *curve;
  }
  if (const auto* times = map.find("times")) easing.times = times->number();
  if (const auto* height = map.find("arc")) arc = height->number();
}

}  // namespace

// A label goes before a number; text that is no label must then read as a number. Frames count
// from 1, and the last one is included: with 48 frames, 48 passes while 0 and 49 fail.
int frameOf(const Markup& value, const Timeline& timeline) {
  const int labelled = timeline.labelFrame(value.string());
  const int frame = labelled > 0 ? labelled : value.whole();
  if (frame < 1 || frame > timeline.frames) {
    value.where.fail("frame " + value.text + " is outside the clip (1-" + std::to_string(timeline.frames) + ")");
  }
  return frame;
}

std::vector<Span> spansOf(const Markup& value, const Timeline& timeline) {
  if (value.isScalar()) return {spanOf(value, timeline)};
  std::vector<Span> spans;
  for (const Markup& item : value.list()) spans.push_back(spanOf(item, timeline));
  return spans;
}

// Later keys win over earlier ones. `at: [10, 20]` with `y: 5` gives x 10 and y 5, whatever their
// order in the file, and a `tint` replaces a `multiply`.
Change poseChange(const Markup& map) {
  Change change;
  if (const auto* at = map.find("at")) {
    change.x = at->point().x;
    change.y = at->point().y;
  }
  if (const auto* scale = map.find("scale")) {
    change.scaleX = scale->point().x;
    change.scaleY = scale->point().y;
  }
  if (const auto* x = map.find("x")) change.x = x->number();
  if (const auto* y = map.find("y")) change.y = y->number();
  if (const auto* rot = map.find("rot")) change.rotation = rot->number();
  if (const auto* alpha = map.find("alpha")) change.alpha = alpha->number();
  if (const auto* colour = map.find("multiply")) change.colour = ColourTransform::multiply(colour->colour());
  if (const auto* tint = map.find("tint")) {
    if (tint->list().size() != 2) tint->where.fail("expected [colour, amount]");
    change.colour = ColourTransform::tint(tint->items[0].colour(), tint->items[1].number());
  }
  return change;
}

// Each key is a span and its value the change made there, as in `5-20: {x: 40}`. Keys and values
// sit at the same index of their two lists.
std::vector<Change> changesOf(const Markup& keys, const Timeline& timeline) {
  std::vector<Change> changes;
  for (std::size_t i = 0; i < keys.map().keys.size(); ++i) {
    const Markup& map = keys.items[i];
    map.allowKeys({kPoseKeys, kEasingKeys, "frame"});
    Change& change = changes.emplace_back(poseChange(map));
    change.span = spanOf(keys.keys[i], timeline);
    if (const auto* frame = map.find("frame")) change.frame = frame->number();
    readEasing(map, change.easing, change.arc);
  }
  // Files may list spans in any order. The sort is stable, so changes that begin on the same frame
  // stay in the order they were written.
  std::ranges::stable_sort(changes, {}, [](const Change& change) { return change.span.first; });
  return changes;
}

// A name is looked up and read as if its map stood here. With `like`, the other motion is read
// first and this map's keys are laid over it: `{like: hop, over: 12}` keeps the delay and easing
// of `hop` and changes only its ticks.
Motion motionOf(const Markup& value, const Markup& named, Easing::Curve usual, const Timeline& timeline) {
  if (value.isScalar()) {
    const Markup* known = named.find(value.text);
    if (!known) value.where.fail("unknown motion '" + value.text + "' (see motions.yaml)");
    return motionOf(*known, named, usual, timeline);
  }
  value.allowKeys({kPoseKeys, kEasingKeys, "like over delay every on from"});
  const auto* like = value.find("like");
  // `usual` is the starting point only where there is no `like`; otherwise it has already gone
  // into the motion that is built upon.
  Motion motion = like ? motionOf(*like, named, usual, timeline) : Motion{.easing = {usual}};
  motion.offset = poseChange(value).target(motion.offset);
  readEasing(value, motion.easing, motion.arc);
  // A motion lasts at least one tick, so `over: 0` becomes 1.
  if (const auto* over = value.find("over")) motion.ticks = std::max(1, over->whole());
  if (const auto* delay = value.find("delay")) motion.delay = delay->whole();
  if (const auto* every = value.find("every")) motion.every = every->whole();
  if (const auto* on = value.find("on")) motion.on = spansOf(*on, timeline);
  if (const auto* from = value.find("from")) {
    if (from->text != "hand") from->where.fail("a motion sets out from the hand or from its offset");
    motion.fromHand = true;
  }
  return motion;
}

// Four numbers are a corner and a size. Anything else is read as a point, so a lone 40 means 40 by
// 40 and a list of three fails there.
Rect areaOf(const Markup& value) {
  const auto& n = value.items;
  if (n.size() == 4) return {n[0].number(), n[1].number(), n[2].number(), n[3].number()};
  return Rect::around({}, value.point().x, value.point().y);
}

// Only the box is required; the other keys leave the style's own defaults when absent.
TextStyle textStyleOf(const Markup& map) {
  map.allowKeys({"box size colour bold align outline says top"});
  const auto* box = map.find("box");
  if (!box) map.where.fail("a text field needs a box");
  TextStyle style{.box = areaOf(*box)};
  if (const auto* size = map.find("size")) style.size = size->number();
  if (const auto* colour = map.find("colour")) style.colour = colour->colour();
  if (const auto* bold = map.find("bold")) style.bold = bold->flag();
  if (const auto* outline = map.find("outline")) style.outline = outline->colour();
  const auto* top = map.find("top");
  // Text is set in the middle unless `top` is given and true, so `top: false` is the same as
  // leaving it out.
  style.middle = !(top && top->flag());
  if (const auto* says = map.find("says")) style.text = says->string();
  if (const auto* align = map.find("align")) {
    using enum TextAlign;
    style.align = oneOf<TextAlign>(*align, {{"left", Left}, {"centre", Centre}, {"right", Right}});
  }
  return style;
}

// `usual` is a copy that serves as the result, so each kind of filter can bring its own defaults.
// One `blur` sets both directions.
Filter filterOf(const Markup& map, Filter usual) {
  map.allowKeys({"colour alpha blur strength distance angle"});
  if (const auto* colour = map.find("colour")) usual.colour = colour->colour();
  if (const auto* alpha = map.find("alpha")) usual.alpha = alpha->number();
  if (const auto* blur = map.find("blur")) usual.blurX = usual.blurY = blur->number();
  if (const auto* strength = map.find("strength")) usual.strength = strength->number();
  if (const auto* distance = map.find("distance")) usual.distance = distance->number();
  if (const auto* angle = map.find("angle")) usual.angle = angle->number();
  return usual;
}

PointerUse pointerUseOf(const Markup& value) {
  using enum PointerUse;
  return oneOf<PointerUse>(value, {{"whole", Whole}, {"children", Children}, {"none", None}});
}

}  // namespace ladle::layer_values
