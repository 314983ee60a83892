#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ladle {

/// A script that breaks the forms of the consent language so that it cannot lead on: the popups go, and start-up
/// goes on as if no script had come.
struct ScriptBroken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One pair or command that could not be carried out. Pairs are skipped; a command ends the lists around it.
struct ScriptFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using NamedText = std::pair<std::string, std::string>;

/// How the text of a consent script is cut up. Line breaks are ordinary characters throughout.
namespace script_text {

/// Head and popup part: the popup part begins at the first "popup_group".
std::pair<std::string_view, std::string_view> splitHead(std::string_view script);
/// NAME:'VALUE' pairs in order. A name begins after the nearest blank, tab or comma before its colon.
std::vector<NamedText> pairs(std::string_view text);
/// The top-level NAME:{ ... } objects, in order. Throws `ScriptBroken` when a brace is left open.
std::vector<NamedText> objects(std::string_view text);
/// The commands of a list: each ends with ";", a conditional with its closing bracket and one character more.
std::vector<std::string> commands(std::string_view list);

struct Conditional {
  std::string condition;
  std::string block;
};
/// Whether a command is a conditional: it holds a bracketed block and the letters "if".
bool isConditional(std::string_view command);
/// Throws `ScriptBroken` when the condition's parentheses or the block's brackets are missing.
Conditional conditional(std::string_view command);

struct Assignment {
  std::string target;
  std::string value;
};
/// TARGET=VALUE. Throws `ScriptBroken` without "=".
Assignment assignment(std::string_view command);

struct Comparison {
  std::string left;
  std::string op;
  std::string right;
};
/// LEFT OPERATOR RIGHT, the operator being the first of "==", "!=", ">=", "<=", ">", "<" that occurs. Throws
/// `ScriptBroken` without one.
Comparison comparison(std::string_view condition);

}  // namespace script_text
}  // namespace ladle
