#include "display/library/substitution.h"

#include <muParser.h>

#include <cstdio>
#include <deque>
#include <numbers>

namespace ladle {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

const Markup& lookUp(std::string_view name, const Variables& variables, const Where& where) {
  if (const auto found = variables.find(name); found != variables.end()) return found->second;
  if (name.ends_with("_x") || name.ends_with("_y")) {
    const auto point = variables.find(name.substr(0, name.size() - 2));
    if (point != variables.end() && point->second.items.size() == 2) return point->second.items[name.back() - 'x'];
  }
  where.fail("unknown variable '" + std::string(name) + "'");
}

class Arithmetic {
 public:
  Arithmetic() {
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
    parser_.DefineOprt(
        "%", +[](double a, double b) { return std::fmod(a, b); }, mu::prMUL_DIV);
    parser_.SetVarFactory(&Arithmetic::variable, this);
  }

  std::string evaluate(const std::string& expression, const Variables& variables, const Where& where) {
    variables_ = &variables;
    where_ = &where;
    parser_.ClearVar();
    values_.clear();
    try {
      parser_.SetExpr(expression);
      char text[32];
      std::snprintf(text, sizeof text, "%.10g", parser_.Eval() + 0.0);
      return text;
    } catch (const mu::ParserError& error) {
      where.fail("in $(" + expression + "): " + error.GetMsg());
    }
  }

 private:
  static double* variable(const char* name, void* arithmetic) {
    auto& self = *static_cast<Arithmetic*>(arithmetic);
    return &self.values_.emplace_back(lookUp(name, *self.variables_, *self.where_).number());
  }

  mu::Parser parser_;
  std::deque<double> values_;
  const Variables* variables_ = nullptr;
  const Where* where_ = nullptr;
};

std::size_t closingBracket(const Markup& value, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < value.text.size(); ++i) {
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
      if (i == 0 && end == text.size() && !found.isScalar()) return found;
      result.text += found.string();
      i = end;
    }
  }
  return result;
}

}  // namespace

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
