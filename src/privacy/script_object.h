#pragma once

#include <optional>
#include <string_view>

#include "privacy/consent_value.h"

namespace ladle {

class Node;

/// What a consent script may reach by name: the interpreter, a widget, or a widget's part. A script reaches the
/// properties listed here, those of the object's own display node, and the parts that the object names, and nothing
/// above them: never a parent, the stage or the rest of the game.
class ScriptObject {
 public:
  virtual ~ScriptObject() = default;

  /// The display object behind it, for the position, scale, alpha and visibility that every object has.
  virtual Node& node() = 0;
  /// False when there is no such property; throws `ScriptFailed` when the setter fails.
  virtual bool write(std::string_view name, const ConsentValue& value);
  virtual std::optional<ConsentValue> read(std::string_view name);
  /// A named part that is itself scriptable, or null.
  virtual ScriptObject* part(std::string_view) { return nullptr; }
  /// A named display part, such as a widget's clip, or null. The children of a part's clips may be reached in turn.
  virtual Node* partNode(std::string_view) { return nullptr; }
};

/// The properties that any display object offers a script.
bool writeNodeProperty(Node& node, std::string_view name, const ConsentValue& value);
std::optional<ConsentValue> readNodeProperty(Node& node, std::string_view name);

}  // namespace ladle
