/*
 * Turns a line of text into an action on the headless game and a line of JSON in reply. Commands
 * that return data are answered first; the rest go to the runner and are answered with a plain ok.
 * Arguments are read from left to right and checked, leftovers included, before the runner is
 * called. Whatever exception a command throws becomes an error reply, so a mistyped line does not
 * end the session.
 */
#include "driver.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "inspect.h"
#include "platform/picture_codec.h"

namespace ladle {
using nlohmann::json;

/// The words after a command. What is missing, malformed or left over is thrown.
class Driver::Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  // Blanks are skipped first, so spaces at the end of a line do not count as another argument.
  bool more() { return !(words_ >> std::ws).eof(); }
  void end() {
    if (more()) throw std::invalid_argument("too many arguments");
  }

  std::string word() {
    std::string text;
    if (!(words_ >> text)) throw std::invalid_argument("an argument is missing");
    return text;
  }

  // For file names, which may hold spaces: the first word must be there, and what follows it is
  // kept as written, inner and trailing blanks included.
  std::string restOfLine() {
    std::string text = word(), rest;
    std::getline(words_, rest);
    return text + rest;
  }

  template <class T = double>
  T number() {
    const std::string text = word();
    T value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12x" stops at the x and is
    // refused; a whole word stops at the string's closing null. The last test refuses "inf" and
    // "nan", which parse as doubles.
    if (error != std::errc() || *stop != '\0' || !std::isfinite(value)) {
      throw std::invalid_argument("not a number that fits here: " + text);
    }
    return value;
  }

  int count() {
    const int value = number<int>();
    if (value < 0) throw std::invalid_argument("a count cannot be negative");
    return value;
  }

  template <class T>
  T oneOf(const std::map<std::string, T>& choices) {
    const std::string text = word();
    if (!choices.contains(text)) throw std::invalid_argument("unknown argument: " + text);
    return choices.at(text);
  }

  /// Passes on the last argument, once it is sure to be the last.
  template <class T>
  T last(T value) {
    // The value was read when the call's argument was evaluated, so whatever is still in the line
    // is left over.
    end();
    return value;
  }

 private:
  std::istringstream words_;
};

std::string Driver::answer(const std::string& line) {
  json result;
  try {
    Arguments arguments(line);
    result = carryOut(arguments.word(), arguments);
  } catch (const std::exception& error) {
    result = {{"error", error.what()}};
  }
  // Added to error replies too, so the caller learns that the game has ended whichever command it
  // sent.
  if (runner_.exited()) result["exited"] = true;
  // Bytes that are not valid UTF-8 are replaced; otherwise dump would throw here, outside the try
  // block.
  return result.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Driver::carryOut(const std::string& command, Arguments& arguments) {
  if (command == "tree") {
    const Node* node = nodeAt(arguments.more() ? arguments.word() : "stage");
    // The path has to be read before the depth. Without a depth the whole subtree is described.
    const int depth = arguments.last(arguments.more() ? arguments.count() : std::numeric_limits<int>::max());
    return {{"node", node ? describeNode(*node, depth) : json()}};
  }
  if (command == "point") {
    const Node* node = nodeAt(arguments.last(arguments.word()));
    const auto point = node ? pointOn(*node) : std::nullopt;
    // Null stands both for a path that leads nowhere and for an object with no point to press.
    return {{"point", point ? json{point->x, point->y} : json()}};
  }
  if (command == "events") {
    arguments.end();
    return takeEvents();
  }
  act(command, arguments);
  return {{"ok", true}};
}

void Driver::act(const std::string& command, Arguments& in) {
  static const std::map<std::string, void (HeadlessRunner::*)(double, double)> kAtPoint{
      {"press", &HeadlessRunner::press},
      {"move", &HeadlessRunner::move},
      {"release", &HeadlessRunner::release},
      {"pan", &HeadlessRunner::pan}};
  static const std::map<std::string, void (HeadlessRunner::*)()> kPlain{{"activate", &HeadlessRunner::activate},
                                                                        {"deactivate", &HeadlessRunner::deactivate},
                                                                        {"settle", &HeadlessRunner::settle}};
  static const std::map<std::string, DeviceKey> kKeys{
      {"back", DeviceKey::Back}, {"menu", DeviceKey::Menu}, {"search", DeviceKey::Search}, {"other", DeviceKey::Other}};

  if (kAtPoint.contains(command)) {
    // Braces evaluate their contents from left to right, which parentheses would not promise, so
    // "press 10 20" is x 10, y 20. The three readings of accel rely on this as well.
    const Point point = in.last(Point{in.number(), in.number()});
    (runner_.*kAtPoint.at(command))(point.x, point.y);
  } else if (kPlain.contains(command)) {
    in.end();
    (runner_.*kPlain.at(command))();
  } else if (command == "tick") {
    runner_.tick(in.last(in.count()));
  } else if (command == "accel") {
    runner_.accel(in.last(Reading{in.number(), in.number(), in.number()}));
  } else if (command == "pinch") {
    runner_.pinch(in.last(in.number()));
  } else if (command == "key") {
    runner_.key(in.last(in.oneOf(kKeys)));
  } else if (command == "network") {
    runner_.network(in.last(in.oneOf<bool>({{"up", true}, {"down", false}})));
  } else if (command == "shot") {
    const std::string file = in.restOfLine();
    if (const auto error = writeFileAtomically(file, encodePng(runner_.screen()))) throw std::system_error(error, file);
  } else {
    throw std::invalid_argument("unknown command: " + command);
  }
}

json Driver::takeEvents() {
  HeadlessPlatform& headless = runner_.platform();
  // Each list is swapped for an empty one as it is read, so an event is told once, in the first
  // reply after it happened.
  return {{"played", std::exchange(headless.audio().played, {})},
          {"stopped", std::exchange(headless.audio().stopped, {})},
          {"opened", std::exchange(headless.device().opened, {})},
          {"saved", std::exchange(headless.saveDialog().saved, {})},
          {"log", std::exchange(headless.log().lines, {})},
          {"faults", std::exchange(headless.log().faults, {})}};
}

}  // namespace ladle
