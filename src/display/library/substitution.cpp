/*
 * Replaces variables and arithmetic in a markup value. The walk goes down through lists and maps,
 * and a scalar that holds a `$` is copied piece by piece, with names looked up and bracketed
 * formulas handed to a muParser expression. Parsed formulas stay in one cache shared between calls
 * and keyed by their text alone, so the values of variables are fetched afresh on each evaluation.
 * Unknown names and parse errors are reported at the place where the value was written.
 */
#include "display/library/substitution.h"

#include <muParser.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <numbers>

#include "display/library/recently_used.h"

namespace ladle {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The full name goes first; failing that, `spot_y` reads item 1 of a two-item `spot`, since 'y' -
// 'x' is 1. The result refers into `variables`, which must outlive it.
const Markup& lookUp(std::string_view name, const Variables& variables, const Where& where) {
  if (const auto found = variables.find(name); found != variables.end()) return found->second;
  if (name.ends_with("_x") || name.ends_with("_y")) {
    const auto point = variables.find(name.substr(0, name.size() - 2));
    if (point != variables.end() && point->second.items.size() == 2) return point->second.items[name.back() - 'x'];
  }
  where.fail("unknown variable '" + std::string(name) + "'");
}

/// One `$(...)`, parsed once and worked out again for each place that uses it, with the values found there.
class Expression {
 public:
  explicit Expression(const std::string& text) {
    parser_.DefineFun(
        "sin", +[](double degrees) { return std::sin(degrees * kDegree); });
    parser_.DefineFun(
        "cos", +[](double degrees) { return std::cos(degrees * kDegree); });
    parser_.DefineFun(
        "atan2", +[](double y, double x) { return std::atan2(y, x) / kDegree; });
    parser_.DefineFun(
        "floor", +[](double value) { return std::floor(value); });
    // From -1 to 1, and always the same for the same number: crumbs lie scattered but stay where they are.
    parser_.DefineFun(
        "scatter", +[](double n) { return std::fmod(std::abs(std::sin(n * 12.9898 + 1) * 43758.5453), 2) - 1; });
    // Binds as tightly as `*`, so `n % 2 + 1` is `(n % 2) + 1`. The result takes the sign of the
    // left side: -1 % 3 is -1.
    parser_.DefineOprt(
        "%", +[](double a, double b) { return std::fmod(a, b); }, mu::prMUL_DIV);
    parser_.SetVarFactory(&Expression::variable, this);
    parser_.SetExpr(text);
  }
  // A copied parser would still point at the first object and its `values_`.
  Expression(const Expression&) = delete;
  Expression& operator=(const Expression&) = delete;

  /// The parser keeps the variables' places from its first evaluation, which parses; later ones only refill them.
  double evaluate(const Variables& variables, const Where& where) {
    // Set before `Eval`, whose first run calls `variable` for the names it meets. Until then
    // `values_` is empty and the loop below has nothing to refill.
    variables_ = &variables;
    where_ = &where;
    for (auto& [name, value] : values_) value = lookUp(name, variables, where).number();
    return parser_.Eval();
  }

 private:
  static double* variable(const char* name, void* expression) {
    auto& self = *static_cast<Expression*>(expression);
    return &self.values_.emplace_back(name, lookUp(name, *self.variables_, *self.where_).number()).second;
  }

  mu::Parser parser_;
  std::deque<std::pair<std::string, double>> values_;  ///< a deque, since the parser holds their addresses
  const Variables* variables_ = nullptr;
  const Where* where_ = nullptr;
};

/// The expressions of the game's texts are few and used over and over, in every copy of a template.
class Arithmetic {
 public:
  std::string evaluate(const std::string& text, const Variables& variables, const Where& where) {
    try {
      char result[32];
      // Adding 0.0 turns a negative zero, which would print as `-0`, into plain 0. Ten digits hide
      // rounding noise: 0.1 + 0.2 gives `0.3`.
      std::snprintf(result, sizeof result, "%.10g", expression(text, variables, where) + 0.0);
      return result;
    } catch (const mu::ParserError& error) {
      where.fail("in $(" + text + "): " + error.GetMsg());
    }
  }

 private:
  double expression(const std::string& text, const Variables& variables, const Where& where) {
    if (auto* known = parsed_.find(text)) return (*known)->evaluate(variables, where);
    auto made = std::make_unique<Expression>(text);
    const double value = made->evaluate(variables, where);  // a faulty one is not kept
    parsed_.put(text, std::move(made));
    return value;
  }

  static constexpr std::size_t kKept = 256;  // about 6 KiB each
  RecentlyUsed<std::string, std::unique_ptr<Expression>> parsed_{kKept};
};

std::size_t closingBracket(const Markup& value, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < value.text.size(); ++i) {
    // In `$(2*(a+1))` the depth goes 1, 2, 1, 0, so the outer bracket is the one found.
    depth += (value.text[i] == '(') - (value.text[i] == ')');
    if (depth == 0) return i;
  }
  value.where.fail("'" + value.text + "' lacks a closing bracket (quote it if it holds a comma)");
}

Markup substitutedScalar(const Markup& value, const Variables& variables) {
  static Arithmetic arithmetic;
  const std::string& text = value.text;
  Markup result{.where = value.where};
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '$') {
      result.text += text[i++];
    } else if (text[i + 1] == '(') {
      const std::size_t end = closingBracket(value, i + 1);
      result.text += arithmetic.evaluate(text.substr(i + 2, end - i - 2), variables, value.where);
      i = end + 1;
    } else {
      std::size_t end = i + 1;
      while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_') ++end;
      const Markup& found = lookUp(std::string_view(text).substr(i + 1, end - i - 1), variables, value.where);
      // A text that is nothing but one name passes a list or map through whole; within longer text
      // the value has to be a string.
      if (i == 0 && end == text.size() && !found.isScalar()) return found;
      result.text += found.string();
      i = end;
    }
  }
  return result;
}

}  // namespace

// Map keys are worked out like values. The test for `layers` looks at the key as written, and what
// is under it is copied with its `$` marks intact.
Markup substituted(const Markup& value, const Variables& variables) {
  if (value.isScalar()) return value.text.find('$') == std::string::npos ? value : substitutedScalar(value, variables);
  Markup result{.kind = value.kind, .where = value.where};
  for (std::size_t i = 0; i < value.items.size(); ++i) {
    if (value.isMap()) result.keys.push_back(substituted(value.keys[i], variables));
    const bool nested = value.isMap() && value.keys[i].text == "layers";
    result.items.push_back(nested ? value.items[i] : substituted(value.items[i], variables));
  }
  return result;
}

}  // namespace ladle
