/*
 * Gives scripts access by name to the basic properties of a display object. `ScriptObject` passes
 * its own node to the two free functions, which serve any other node just as well. Writing turns
 * the value into a number first, ignores one that is not finite and limits places, scales and
 * sizes before they reach the node. Reading offers more names than writing, since some depend on
 * whether the node is a clip or a text field.
 */
#include "privacy/script_object.h"

#include <algorithm>
#include <cmath>

#include "display/clip.h"
#include "display/text/text_field.h"

namespace ladle {
namespace {

// Scripts come from outside: a place, a scale or a size beyond these is held at them, so that nothing the display
// works out from it can overflow.
constexpr double kFarthest = 100'000;
constexpr double kLargestScale = 1'000;

// A value that is no number becomes NaN, so the one `isfinite` test in the writer covers both
// missing and infinite numbers.
double numeric(const ConsentValue& value) { return numberOf(value).value_or(std::nan("")); }
// Limits both signs: with a limit of 1000, -5000 becomes -1000. NaN would pass through
// `std::clamp` unchanged, so callers test for it first.
double held(double number, double limit) { return std::clamp(number, -limit, limit); }

}  // namespace

bool ScriptObject::write(std::string_view name, const ConsentValue& value) {
  return writeNodeProperty(node(), name, value);
}

std::optional<ConsentValue> ScriptObject::read(std::string_view name) { return readNodeProperty(node(), name); }

// The result tells whether the name is known, not whether anything changed: an unusable number for
// a known name still gives true.
bool writeNodeProperty(Node& node, std::string_view name, const ConsentValue& value) {
  const double number = numeric(value);
  const bool finite = std::isfinite(number);
  // Handled before the number matters, because visibility goes by the truth of the value and need
  // not be numeric.
  if (name == "visible") {
    node.setVisible(truthOf(value));
    return true;
  }
  if (name == "x" || name == "y" || name == "scaleX" || name == "scaleY" || name == "rotation" || name == "alpha") {
    if (!finite) return true;  // a number that is none leaves the object where it is
    if (name == "x") node.setX(held(number, kFarthest));
    if (name == "y") node.setY(held(number, kFarthest));
    if (name == "scaleX") node.setScale(held(number, kLargestScale), node.scaleY());
    if (name == "scaleY") node.setScale(node.scaleX(), held(number, kLargestScale));
    // The remainder keeps its sign: 725 becomes 5 and -450 becomes -90.
    if (name == "rotation") node.setRotation(std::fmod(number, 360));
    if (name == "alpha") node.setAlpha(number);
    return true;
  }
  // A size is reached by changing the scale. With a width of 200 at `scaleX` 1, writing 50 gives 1
  // * 50 / 200 = 0.25.
  if (name == "width" || name == "height") {
    const Rect bounds = node.bounds();
    const bool wide = name == "width";
    const double now = wide ? bounds.width : bounds.height;
    // An object without extent has no ratio to scale by, and dividing by its size of 0 must be
    // avoided.
    if (!finite || now <= 0) return true;
    const double size = held(number, kFarthest);
    if (wide) node.setScale(held(node.scaleX() * size / now, kLargestScale), node.scaleY());
    if (!wide) node.setScale(node.scaleX(), held(node.scaleY() * size / now, kLargestScale));
    return true;
  }
  return false;
}

std::optional<ConsentValue> readNodeProperty(Node& node, std::string_view name) {
  if (name == "visible") return node.visible();
  if (name == "x") return node.x();
  if (name == "y") return node.y();
  if (name == "scaleX") return node.scaleX();
  if (name == "scaleY") return node.scaleY();
  if (name == "rotation") return node.rotation();
  if (name == "alpha") return node.alpha();
  if (name == "width") return node.width();
  if (name == "height") return node.height();
  if (name == "name") return node.name();
  // Frame numbers can be read but not written: the writer above does not know these names.
  if (auto* clip = dynamic_cast<Clip*>(&node)) {
    if (name == "currentFrame") return static_cast<double>(clip->currentFrame());
    if (name == "totalFrames") return static_cast<double>(clip->totalFrames());
  }
  if (auto* field = dynamic_cast<TextField*>(&node)) {
    if (name == "text") return field->text();
  }
  // An empty result means an unknown name, or one that this kind of node does not have.
  return std::nullopt;
}

}  // namespace ladle
