/*
 * Walks an SVG tree once and replaces its classes with fills, strokes and gradients. The walk
 * hands the paint in force from parent to child, since a shape may take its colour from a group
 * above it. Gradients are gathered as text on the way and added in one piece after the walk, so it
 * never meets elements of its own making.
 */
#include "display/library/house_light.h"

#include <set>
#include <string>

#include "display/library/shades.h"

namespace ladle {
namespace {

void setDefault(pugi::xml_node element, const char* name, const std::string& value) {
  if (!element.attribute(name)) element.append_attribute(name) = value.c_str();
}

class HouseLight {
 public:
  // `fill` and `stroke` arrive as the parent's paint and are copies, so what one child changes
  // does not reach its siblings.
  void light(pugi::xml_node element, std::string fill, std::string stroke) {
    if (const auto own = element.attribute("fill")) fill = own.value();
    const std::string kind = element.attribute("class").value();
    if (kind == "gloss") {
      for (const auto& [name, value] :
           {std::pair{"fill", "none"}, {"stroke", "#fff"}, {"stroke-width", "6"}, {"opacity", ".75"}}) {
        setDefault(element, name, value);
      }
      // Read back because the element may have had a fill of its own; the opacity step below must
      // know which one holds.
      fill = element.attribute("fill").value();
    } else if (kind == "shadow") {
      paint(element, kind, 0x6b3210);
      setDefault(element, "stroke", "none");
    } else if (const auto colour = parseColour(fill); colour && !kind.empty()) {
      // Another class with a colour, such as `flat`, keeps its plain fill and gets only the line
      // colour. A ball in a red group is lit in red, as an inherited fill counts too.
      if (kind == "ball" || kind == "side" || kind == "top") paint(element, kind, *colour);
      setDefault(element, "stroke", colourText(Shades(*colour).line));
    }
    if (const auto own = element.attribute("stroke")) stroke = own.value();
    // Only for elements without children: a group's opacity applies to its children as one
    // picture, which no single paint can stand in for.
    if (!element.first_child()) foldOpacity(element, fill == "none", stroke == "none");
    // What stands in <defs> takes its paint from wherever it is used.
    if (std::string_view(element.name()) == "defs") fill = stroke = "";
    for (const auto child : element.children()) light(child, fill, stroke);
  }

  std::string gradients;

 private:
  /// `opacity` costs a scratch surface. On a shape with a single paint, that paint's own opacity looks the same.
  static void foldOpacity(pugi::xml_node shape, bool noFill, bool noStroke) {
    const char* name = noFill ? "stroke-opacity" : "fill-opacity";
    if ((noFill || noStroke) && std::string_view(shape.name()) != "use" && !shape.attribute(name)) {
      // Without an `opacity` attribute this handle is empty and renaming it does nothing.
      shape.attribute("opacity").set_name(name);
    }
  }

  void paint(pugi::xml_node element, const std::string& kind, Colour colour) {
    const std::string id = "light-" + kind + "-" + colourText(colour).substr(1);
    // The plain fill has to go first, or `setDefault` would keep it and the gradient would go
    // unused.
    element.remove_attribute("fill");
    setDefault(element, "fill", "url(#" + id + ")");
    // The id is made of kind and colour, so shapes that share both share one gradient, written
    // only the first time.
    if (!made_.insert(id).second) return;

    const auto stop = [](const char* offset, Colour paint, const char* opacity = "1") {
      return std::string("<stop offset='") + offset + "' stop-color='" + colourText(paint) + "' stop-opacity='" +
             opacity + "'/>";
    };
    const Shades shades(colour);
    const std::string lit = stop("0", shades.light) + stop(".55", colour) + stop("1", shades.shade);
    const std::string start = "Gradient id='" + id + "'";
    if (kind == "shadow") {
      gradients += "<radial" + start + ">" + stop(".45", colour, ".38") + stop("1", colour, "0") + "</radialGradient>";
    } else if (kind == "ball") {
      gradients += "<radial" + start + " cx='.35' cy='.3' r='.82'>" + lit + "</radialGradient>";
    } else {
      // An SVG linear gradient runs from left to right unless told otherwise; for `top` it is
      // turned to run downwards.
      gradients += "<linear" + start + (kind == "top" ? " x2='0' y2='1'>" : ">") + lit + "</linearGradient>";
    }
  }

  std::set<std::string> made_;
};

}  // namespace

void applyHouseLight(pugi::xml_node svg) {
  setDefault(svg, "stroke-linejoin", "round");
  setDefault(svg, "stroke-linecap", "round");
  setDefault(svg, "stroke-width", "4.5");
  HouseLight house;
  house.light(svg, "", "none");
  svg.append_child("defs").append_buffer(house.gradients.data(), house.gradients.size());
}

}  // namespace ladle
