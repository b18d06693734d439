#include "UI/Views/VisualFormat.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

#include "Foundation/Errors/Log.h"
#include "UI/Views/View.h"

namespace platform {
namespace {

// One "(relation) object (@priority)" of a connection or a view.
struct Predicate {
  LayoutRelation relation = LayoutRelation::Equal;
  double constant = 0;
  Ref<View> view;  // a view's predicate may name another view instead of a constant
  float priority = kLayoutPriorityRequired;
};

struct Connection {
  bool flush = true;      // nothing between the two ends
  bool standard = false;  // a bare "-"
  std::vector<Predicate> predicates;
};

struct ViewTerm {
  Ref<View> view;
  std::vector<Predicate> predicates;
};

// A recursive-descent reader over the format without its spaces.
class Parser {
 public:
  Parser(const std::string& format, const LayoutMetrics& metrics, const LayoutViews& views)
      : format_(format), metrics_(metrics), views_(views) {
    for (char c : format) {
      if (!std::isspace(static_cast<unsigned char>(c))) text_ += c;
    }
  }

  Result<std::vector<Ref<LayoutConstraint>>> parse(unsigned options);

 private:
  Error fail(const std::string& what) const {
    return Error(
        kVisualFormatErrorDomain, 1,
        "Unable to parse constraint format \"" + format_ + "\": " + what + " at offset " + std::to_string(pos_));
  }
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  bool accept(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  std::string readName();
  std::optional<double> readNumber();
  Result<double> readConstant();
  Result<Predicate> readPredicate(bool allowView);
  Result<std::vector<Predicate>> readPredicateList(bool allowView);
  Result<Connection> readConnection();
  Result<ViewTerm> readView();

  void addEdge(const Ref<View>& first, LayoutAttribute firstAttr, const Ref<View>& second, LayoutAttribute secondAttr,
               const Connection& connection, double standard);
  void addSize(const ViewTerm& term);
  Status addAlignment(unsigned options, const std::vector<ViewTerm>& terms);

  std::string format_;
  std::string text_;
  size_t pos_ = 0;
  const LayoutMetrics& metrics_;
  const LayoutViews& views_;
  bool vertical_ = false;
  std::vector<Ref<LayoutConstraint>> made_;
};

std::string Parser::readName() {
  size_t start = pos_;
  if (atEnd() || !(std::isalpha(static_cast<unsigned char>(peek())) || peek() == '_')) return {};
  while (!atEnd() && (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_')) ++pos_;
  return text_.substr(start, pos_ - start);
}

std::optional<double> Parser::readNumber() {
  const char* begin = text_.c_str() + pos_;
  if (!(std::isdigit(static_cast<unsigned char>(*begin)) || *begin == '-' || *begin == '.')) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  pos_ += static_cast<size_t>(end - begin);
  return value;
}

Result<double> Parser::readConstant() {
  if (auto number = readNumber()) return *number;
  std::string name = readName();
  if (name.empty()) return fail("expected a number or a metric name");
  auto it = metrics_.find(name);
  if (it == metrics_.end()) return fail("unknown metric \"" + name + "\"");
  return it->second;
}

Result<Predicate> Parser::readPredicate(bool allowView) {
  Predicate p;
  if (text_.compare(pos_, 2, "==") == 0) {
    pos_ += 2;
  } else if (text_.compare(pos_, 2, ">=") == 0) {
    p.relation = LayoutRelation::GreaterThanOrEqual;
    pos_ += 2;
  } else if (text_.compare(pos_, 2, "<=") == 0) {
    p.relation = LayoutRelation::LessThanOrEqual;
    pos_ += 2;
  }
  size_t objectStart = pos_;
  std::string name = readName();
  if (!name.empty() && !metrics_.contains(name) && allowView && views_.contains(name)) {
    p.view = views_.at(name);
  } else {
    pos_ = objectStart;
    auto constant = readConstant();
    if (!constant.ok()) return constant.error();
    p.constant = *constant;
  }
  if (accept('@')) {
    auto priority = readConstant();
    if (!priority.ok()) return priority.error();
    if (*priority < 1 || *priority > kLayoutPriorityRequired) return fail("a priority must be 1...1000");
    p.priority = static_cast<float>(*priority);
  }
  return p;
}

Result<std::vector<Predicate>> Parser::readPredicateList(bool allowView) {
  std::vector<Predicate> list;
  if (!accept('(')) return fail("expected \"(\"");
  do {
    auto p = readPredicate(allowView);
    if (!p.ok()) return p.error();
    list.push_back(std::move(*p));
  } while (accept(','));
  if (!accept(')')) return fail("expected \")\"");
  return list;
}

Result<Connection> Parser::readConnection() {
  Connection c;
  if (!accept('-')) return c;
  c.flush = false;
  // "-" followed directly by "[" or "|" is the standard spacing.
  if (peek() == '[' || peek() == '|') {
    c.standard = true;
    return c;
  }
  if (peek() == '(') {
    auto list = readPredicateList(false);
    if (!list.ok()) return list.error();
    c.predicates = std::move(*list);
  } else {
    auto constant = readConstant();
    if (!constant.ok()) return constant.error();
    c.predicates.push_back(Predicate{LayoutRelation::Equal, *constant, nullptr, kLayoutPriorityRequired});
  }
  if (!accept('-')) return fail("expected \"-\" after a spacing");
  return c;
}

Result<ViewTerm> Parser::readView() {
  if (!accept('[')) return fail("expected a view");
  std::string name = readName();
  if (name.empty()) return fail("expected a view name");
  auto it = views_.find(name);
  if (it == views_.end() || !it->second) return fail("no view named \"" + name + "\"");
  ViewTerm term{it->second, {}};
  if (peek() == '(') {
    auto list = readPredicateList(true);
    if (!list.ok()) return list.error();
    term.predicates = std::move(*list);
  }
  if (!accept(']')) return fail("expected \"]\"");
  return term;
}

void Parser::addEdge(const Ref<View>& first, LayoutAttribute firstAttr, const Ref<View>& second,
                     LayoutAttribute secondAttr, const Connection& connection, double standard) {
  std::vector<Predicate> predicates = connection.predicates;
  if (connection.flush) predicates = {Predicate{}};
  if (connection.standard) predicates = {Predicate{LayoutRelation::Equal, standard, nullptr, kLayoutPriorityRequired}};
  for (const auto& p : predicates) {
    auto c = LayoutConstraint::make(first, firstAttr, p.relation, second, secondAttr, 1, p.constant);
    c->setPriority(p.priority);
    made_.push_back(std::move(c));
  }
}

void Parser::addSize(const ViewTerm& term) {
  LayoutAttribute size = vertical_ ? LayoutAttribute::Height : LayoutAttribute::Width;
  for (const auto& p : term.predicates) {
    auto c = p.view ? LayoutConstraint::make(term.view, size, p.relation, p.view, size, 1, 0)
                    : LayoutConstraint::make(term.view, size, p.relation, nullptr, LayoutAttribute::NotAnAttribute, 1,
                                             p.constant);
    c->setPriority(p.priority);
    made_.push_back(std::move(c));
  }
}

Status Parser::addAlignment(unsigned options, const std::vector<ViewTerm>& terms) {
  struct Option {
    unsigned flag;
    LayoutAttribute attribute;
    bool horizontal;  // the attribute is an x position
  };
  static const Option kOptions[] = {
      {LayoutFormat::kAlignAllLeft, LayoutAttribute::Left, true},
      {LayoutFormat::kAlignAllRight, LayoutAttribute::Right, true},
      {LayoutFormat::kAlignAllLeading, LayoutAttribute::Leading, true},
      {LayoutFormat::kAlignAllTrailing, LayoutAttribute::Trailing, true},
      {LayoutFormat::kAlignAllCenterX, LayoutAttribute::CenterX, true},
      {LayoutFormat::kAlignAllTop, LayoutAttribute::Top, false},
      {LayoutFormat::kAlignAllBottom, LayoutAttribute::Bottom, false},
      {LayoutFormat::kAlignAllCenterY, LayoutAttribute::CenterY, false},
      {LayoutFormat::kAlignAllBaseline, LayoutAttribute::Baseline, false},
  };
  for (const auto& option : kOptions) {
    if (!(options & option.flag)) continue;
    // Alignment runs across the format's axis: a vertical format aligns x positions and the other way round.
    if (option.horizontal != vertical_) return fail("an alignment option along the format's own axis");
    for (size_t i = 1; i < terms.size(); ++i) {
      made_.push_back(LayoutConstraint::make(terms[i].view, option.attribute, LayoutRelation::Equal, terms[i - 1].view,
                                             option.attribute));
    }
  }
  return success();
}

Result<std::vector<Ref<LayoutConstraint>>> Parser::parse(unsigned options) {
  if (text_.compare(0, 2, "H:") == 0) {
    pos_ = 2;
  } else if (text_.compare(0, 2, "V:") == 0) {
    vertical_ = true;
    pos_ = 2;
  }
  const LayoutAttribute lead = vertical_ ? LayoutAttribute::Top : LayoutAttribute::Leading;
  const LayoutAttribute trail = vertical_ ? LayoutAttribute::Bottom : LayoutAttribute::Trailing;

  std::optional<Connection> leadingEdge;
  if (accept('|')) {
    auto c = readConnection();
    if (!c.ok()) return c.error();
    leadingEdge = std::move(*c);
  }
  std::vector<ViewTerm> terms;
  std::vector<Connection> between;
  std::optional<Connection> trailingEdge;
  while (true) {
    auto term = readView();
    if (!term.ok()) return term.error();
    terms.push_back(std::move(*term));
    if (atEnd()) break;
    auto c = readConnection();
    if (!c.ok()) return c.error();
    if (accept('|')) {
      trailingEdge = std::move(*c);
      break;
    }
    between.push_back(std::move(*c));
  }
  if (!atEnd()) return fail("unexpected text after the superview's edge");

  Ref<View> superview;
  if (leadingEdge || trailingEdge) {
    superview = terms.front().view->superview();
    if (!superview) return fail("\"|\" used for a view that has no superview");
  }
  if (leadingEdge) addEdge(terms.front().view, lead, superview, lead, *leadingEdge, kStandardSuperviewSpacing);
  for (size_t i = 0; i < terms.size(); ++i) {
    addSize(terms[i]);
    if (i + 1 < terms.size()) addEdge(terms[i + 1].view, lead, terms[i].view, trail, between[i], kStandardSpacing);
  }
  if (trailingEdge) addEdge(superview, trail, terms.back().view, trail, *trailingEdge, kStandardSuperviewSpacing);
  auto aligned = addAlignment(options, terms);
  if (!aligned.ok()) return aligned.error();
  return std::move(made_);
}

// The nearest view that holds both items (the item itself for a constraint on one view).
Ref<View> holderFor(const LayoutConstraint& constraint) {
  auto first = constraint.firstItem();
  auto second = constraint.secondItem();
  if (!first) return second;
  if (!second) return first;
  for (auto candidate = first; candidate; candidate = candidate->superview()) {
    if (second->isDescendantOf(*candidate)) return candidate;
  }
  return nullptr;
}

bool holds(const View& view, const LayoutConstraint* constraint) {
  for (const auto& c : view.constraints()) {
    if (c.get() == constraint) return true;
  }
  return false;
}

}  // namespace

Result<std::vector<Ref<LayoutConstraint>>> constraintsWithVisualFormat(const std::string& format, unsigned options,
                                                                       const LayoutMetrics& metrics,
                                                                       const LayoutViews& views) {
  return Parser(format, metrics, views).parse(options);
}

void activateConstraints(const std::vector<Ref<LayoutConstraint>>& constraints) {
  for (const auto& c : constraints) {
    if (!c) continue;
    auto holder = holderFor(*c);
    if (!holder) {
      assertionFailure("Unable to activate constraint with anchors that have no common ancestor: " + c->description());
      continue;
    }
    c->setActive(true);
    if (!holds(*holder, c.get())) holder->addConstraint(c);
  }
}

void deactivateConstraints(const std::vector<Ref<LayoutConstraint>>& constraints) {
  for (const auto& c : constraints) {
    if (!c) continue;
    c->setActive(false);
    for (auto view = c->firstItem(); view; view = view->superview()) {
      if (holds(*view, c.get())) {
        view->removeConstraint(c.get());
        break;
      }
    }
  }
}

Status activateVisualFormats(const std::vector<std::string>& formats, const LayoutMetrics& metrics,
                             const LayoutViews& views, unsigned options) {
  std::vector<Ref<LayoutConstraint>> all;
  for (const auto& format : formats) {
    auto made = constraintsWithVisualFormat(format, options, metrics, views);
    if (!made.ok()) return made.error();
    all.insert(all.end(), made->begin(), made->end());
  }
  activateConstraints(all);
  return success();
}

}  // namespace platform
