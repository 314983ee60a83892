/*
 * Builds a playable timeline from a symbol's written text. Variables are gathered into a scope
 * first; then the timeline's own values are substituted, its playing keys are read, and its layers
 * are read one entry at a time, each substituted with the variables that hold for it. Groups,
 * masks and inclusions recurse into the same reading: a group gets a timeline of its own, while an
 * inclusion adds its layers to the current one. The order matters, since spans are worked out
 * against the timeline so far and a place may name only a layer read earlier.
 */
#include "display/library/timeline_reader.h"

#include <ranges>

#include "display/library/catalogue.h"
#include "display/library/layer_values.h"
#include "display/library/substitution.h"

namespace ladle {
namespace {

using namespace layer_values;

constexpr std::string_view kPlayingKeys = "labels stops rests once loops_to button layers";
constexpr std::string_view kLayerKeys =
    "use with from to zone oval fill text length name frames each when pivot keys frame glide enter leave loop react "
    "mask glow shadow pointer hidden";
// Inclusions nested deeper than this are taken for a symbol that includes itself.
constexpr int kDeepestNesting = 16;

Markup numberText(double value) { return Markup::scalar(std::to_string(value)); }

/// Replaces the name of a layer, in `at`, `from` or `to`, with the place where that layer stands on a frame.
void resolvePlaces(Markup& entry, int frame, const Timeline& timeline) {
  for (std::size_t i = 0; i < entry.keys.size(); ++i) {
    const std::string& key = entry.keys[i].text;
    Markup& value = entry.items[i];
    // A scalar that starts with a letter is taken for a layer's name. An empty text has its
    // terminating zero there and is left alone.
    if ((key != "at" && key != "from" && key != "to") || !value.isScalar() || !std::isalpha(value.text[0])) continue;
    // The latest of several layers with the same name wins, provided it is present on that frame.
    auto below = timeline.layers | std::views::reverse;
    const auto named =
        std::ranges::find_if(below, [&](const Layer& l) { return l.name == value.text && l.spanAt(frame) >= 0; });
    if (named == below.end()) {
      value.where.fail("no earlier layer is named '" + value.text + "' on frame " + std::to_string(frame));
    }
    // The place is fixed here as two numbers: the entry does not follow the named layer if that
    // moves later on, and a loop or entrance of that layer does not count.
    const Pose pose = named->poseAt(frame);
    value = {.kind = Markup::Kind::List, .items = {numberText(pose.x), numberText(pose.y)}, .where = value.where};
  }
}

Variables parametersOf(const Markup& entry) {
  Variables parameters;
  if (const auto* with = entry.find("with")) parameters = overlaid({}, *with);
  // `from` and `to` are handed on as parameters too, over any of the same name in `with`.
  for (const char* key : {"from", "to"}) {
    if (const auto* place = entry.find(key)) parameters[key] = *place;
  }
  return parameters;
}

/// The variables that each round of an `each` adds.
std::vector<Variables> roundsOf(const Markup& each) {
  // `each: 3` gives rounds with `i` at 0, 1 and 2, and a negative number gives none. A list gives
  // one round per item.
  std::vector<Variables> rounds(each.isScalar() ? std::max(0, each.whole()) : each.list().size());
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    // A map's keys become variables beside `it`; `i` and `rounds` are set last and so win over
    // keys of the same name.
    if (each.isList() && each.items[i].isMap()) rounds[i] = overlaid({}, each.items[i]);
    if (each.isList()) rounds[i]["it"] = each.items[i];
    rounds[i]["i"] = Markup::scalar(std::to_string(i));
    rounds[i]["rounds"] = Markup::scalar(std::to_string(rounds.size()));
  }
  return rounds;
}

}  // namespace

std::shared_ptr<const Timeline> TimelineReader::read(const std::string& symbol, const Variables& parameters,
                                                     const Where& from) {
  const auto written = catalogue_.timelineText(symbol);
  Scope scope = scopeOf(symbol, *written, parameters, from);
  const Markup text = substituted(*written, scope.variables());
  auto timeline = std::make_shared<Timeline>(Timeline{.symbol = symbol});
  // Must precede `readPlaying`, which needs the frame count for `once`.
  if (const auto* frames = text.find("frames")) timeline->frames = std::max(1, frames->whole());
  readPlaying(text, *timeline);
  if (const auto* choice = text.find("shows")) {
    // A choice outside the frames goes to the nearest one: 7 in a timeline of 4 frames shows frame
    // 4. That frame is also made a stop.
    timeline->firstFrame = std::clamp(choices_(choice->string()), 1, timeline->frames);
    timeline->stops.push_back(timeline->firstFrame);
  }
  scope.spans = {{1, timeline->frames}};
  readLayers(text, scope, *timeline);
  return timeline;
}

// Later sources win over earlier ones: the defaults in `params`, the rows in `by`, the caller's
// parameters, `let`, and last `added`. `let` is worked out before `added` comes in and so does not
// see it.
TimelineReader::Scope TimelineReader::scopeOf(const std::string& symbol, const Markup& text,
                                              const Variables& parameters, const Where& from, const Variables& added) {
  text.allowKeys({kPlayingKeys, "frames params by let shows template"});
  Variables variables;
  if (const auto* defaults = text.find("params")) variables = overlaid({}, *defaults);
  if (const auto* by = text.find("by")) {
    for (std::size_t i = 0; i < by->map().keys.size(); ++i) {
      const auto& rows = by->items[i].list();
      const int chosen = std::max(1, choices_(by->keys[i].text));
      variables[by->keys[i].text] = Markup::scalar(std::to_string(chosen));
      // A choice past the end uses the last row: 5 with three rows takes the third, though the
      // variable itself stays 5.
      if (!rows.empty()) variables = overlaid(variables, rows[std::min<std::size_t>(chosen, rows.size()) - 1]);
    }
  }
  for (const auto& [name, value] : parameters) {
    // Only names known by now, from `params` or `by`, can be given; a name that `let` alone
    // introduces is refused.
    if (!variables.contains(name)) from.fail(symbol + " has no parameter '" + name + "'");
    variables[name] = value;
  }
  if (const auto* let = text.find("let")) {
    // Worked out in written order, so a later one can use an earlier one.
    for (std::size_t i = 0; i < let->map().keys.size(); ++i) {
      variables[let->keys[i].text] = substituted(let->items[i], variables);
    }
  }
  for (const auto& [name, value] : added) variables[name] = value;
  return {.folder = Catalogue::folderOf(symbol), .shared = std::make_shared<const Variables>(std::move(variables))};
}

void TimelineReader::readPlaying(const Markup& text, Timeline& timeline) {
  const auto isSet = [&](std::string_view key) { return text.find(key) && text.find(key)->flag(); };
  if (const auto* labels = text.find("labels")) {
    for (std::size_t i = 0; i < labels->map().keys.size(); ++i) {
      for (const Span span : spansOf(labels->items[i], timeline))
        timeline.labels.push_back({labels->keys[i].text, span.first});
    }
    // Labels on the same frame keep their order; in a group that took over its parent's labels,
    // the parent's come first.
    std::ranges::stable_sort(timeline.labels, {}, &FrameLabel::frame);
  }
  if (const auto* stops = text.find("stops")) {
    for (const Span span : spansOf(*stops, timeline)) {
      for (int frame = span.first; frame <= span.last; ++frame) timeline.stops.push_back(frame);
    }
  }
  if (const auto* frame = text.find("loops_to")) timeline.loopsTo = frameOf(*frame, timeline);
  if (isSet("rests")) timeline.stops.push_back(1);
  if (isSet("once")) timeline.stops.push_back(timeline.frames);
  timeline.button = isSet("button");
}

void TimelineReader::readLayers(const Markup& text, const Scope& scope, Timeline& timeline) {
  const auto* layers = text.find("layers");
  if (!layers) return;
  for (const Markup& entry : layers->list()) {
    const auto* each = entry.find("each");
    if (!each) {
      readEntry(entry, scope, timeline);
      continue;
    }
    for (const Variables& round : roundsOf(substituted(*each, scope.variables()))) {
      // Each round gets its own copy, so that nothing from one round reaches the next or the
      // entries after it.
      Variables variables = scope.variables();
      for (const auto& [name, value] : round) variables[name] = value;
      Scope inner = scope;
      inner.shared = std::make_shared<const Variables>(std::move(variables));
      readEntry(entry, inner, timeline);
    }
  }
}

void TimelineReader::readEntry(const Markup& written, const Scope& outer, Timeline& timeline) {
  // Tested on its own first, so that an entry ruled out here is not substituted and cannot fail on
  // the rest of its values.
  if (const auto* when = written.find("when"); when && !substituted(*when, outer.variables()).flag()) return;
  Markup entry = substituted(written, outer.variables());
  Scope scope = outer;
  if (const auto* frames = entry.find("frames")) scope.spans = spansOf(*frames, timeline);
  // An entry without frames places nothing, and the next line needs a first span to read from.
  if (scope.spans.empty()) return;
  resolvePlaces(entry, scope.spans.front().first, timeline);
  if (entry.find("include")) return include(entry, scope, timeline);
  timeline.layers.push_back(readLayer(entry, scope, timeline));
}

void TimelineReader::include(const Markup& entry, const Scope& scope, Timeline& timeline) {
  entry.allowKeys({"include with from to frames each when"});
  const std::string symbol = catalogue_.resolve(entry.find("include")->string(), scope.folder, entry.where);
  if (!catalogue_.isTimeline(symbol)) entry.where.fail("only a timeline can be included");
  if (scope.nesting > kDeepestNesting) entry.where.fail(symbol + " includes itself");
  const auto text = catalogue_.timelineText(symbol);
  // One inclusion for each span, with `first` and `last` set to its ends. Only the layers of the
  // included text are read into the timeline; its labels and stops are not.
  for (const Span span : scope.spans) {
    const Variables ends{{"first", Markup::scalar(std::to_string(span.first))},
                         {"last", Markup::scalar(std::to_string(span.last))}};
    Scope inner = scopeOf(symbol, *text, parametersOf(entry), entry.where, ends);
    inner.spans = {span};
    inner.nesting = scope.nesting + 1;
    readLayers(*text, inner, timeline);
  }
}

Layer TimelineReader::readLayer(const Markup& entry, const Scope& scope, const Timeline& timeline) {
  // The playing keys are accepted only on a group.
  entry.allowKeys({kLayerKeys, kPoseKeys, entry.find("layers") ? kPlayingKeys : ""});
  Layer layer{.spans = scope.spans, .pose = poseChange(entry).target({}), .where = entry.where};
  if (const auto* name = entry.find("name")) layer.name = name->string();
  if (const auto* pivot = entry.find("pivot")) layer.pivot = pivot->point();
  if (const auto* hidden = entry.find("hidden")) layer.hidden = hidden->flag();
  if (const auto* pointer = entry.find("pointer")) layer.pointer = pointerUseOf(*pointer);
  if (const auto* glow = entry.find("glow")) layer.filters.push_back(filterOf(*glow, {}));
  if (const auto* shadow = entry.find("shadow")) layer.filters.push_back(filterOf(*shadow, Filter::dropShadow()));
  // The mask is read as a layer in its own right, with the spans of the one it masks.
  if (const auto* mask = entry.find("mask")) layer.mask = std::make_shared<Layer>(readLayer(*mask, scope, timeline));
  readContent(entry, scope, timeline, layer);
  readMovement(entry, timeline, layer);
  return layer;
}

void TimelineReader::readContent(const Markup& entry, const Scope& scope, const Timeline& timeline, Layer& layer) {
  const auto given = [&](const char* key) { return entry.find(key) != nullptr; };
  if (std::ranges::count_if(std::array{"use", "layers", "zone", "oval", "text"}, given) != 1) {
    entry.where.fail("a layer needs exactly one of use, include, layers, zone, oval and text");
  }
  if (const auto* use = entry.find("use")) {
    layer.symbol = catalogue_.resolve(use->string(), scope.folder, use->where);
    layer.parameters = parametersOf(entry);
  } else if (const auto* text = entry.find("text")) {
    layer.text = std::make_shared<TextStyle>(textStyleOf(*text));
  } else if (given("layers")) {
    layer.group = readGroup(entry, scope, timeline);
    layer.inStep = !given("length");
  } else {
    Zone::Shape shape{areaOf(*entry.find(given("oval") ? "oval" : "zone")), given("oval")};
    if (const auto* fill = entry.find("fill")) shape.fill = fill->colour();
    // A named shape goes into a one-frame group instead, and `layer.zone` stays empty.
    if (layer.name.empty()) {
      layer.zone = shape;
    } else {
      layer.group = Timeline::of({.zone = shape});
    }
  }
}

std::shared_ptr<const Timeline> TimelineReader::readGroup(const Markup& entry, const Scope& outer,
                                                          const Timeline& timeline) {
  auto group = std::make_shared<Timeline>();
  if (const auto* length = entry.find("length")) {
    group->frames = std::max(1, length->whole());
  } else {
    // Without a `length`, frame numbers in the group mean those of the parent, so it takes over
    // the count and the labels and starts on the first frame of the layer's first span.
    group->frames = timeline.frames;
    group->labels = timeline.labels;
    group->firstFrame = outer.spans.front().first;
  }
  readPlaying(entry, *group);
  Scope scope = outer;
  scope.spans = {{1, group->frames}};
  // `layers` came through `substituted` untouched, so its entries get their variables here,
  // including those of an `each` around the group.
  readLayers(entry, scope, *group);
  return group;
}

void TimelineReader::readMovement(const Markup& entry, const Timeline& timeline, Layer& layer) {
  if (const auto* keys = entry.find("keys")) layer.changes = changesOf(*keys, timeline);
  if (const auto* frame = entry.find("frame")) layer.frame = frame->whole();
  if (const auto* glide = entry.find("glide")) layer.glide = glide->whole();
  const auto motion = [&](const char* key, Easing::Curve usual) -> std::shared_ptr<const Motion> {
    const auto* value = entry.find(key);
    // `none` switches a motion off, the same as leaving the key out.
    if (!value || value->text == "none") return nullptr;
    return std::make_shared<Motion>(motionOf(*value, catalogue_.motions(), usual, timeline));
  };
  layer.enter = motion("enter", Easing::Curve::Out);
  layer.leave = motion("leave", Easing::Curve::In);
  layer.loop = motion("loop", Easing::Curve::Wave);
  layer.react = motion("react", Easing::Curve::Wave);
}

}  // namespace ladle
