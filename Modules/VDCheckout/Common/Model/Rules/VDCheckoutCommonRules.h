#pragma once
// Server rules: small boolean conditions that the options response and the billing form carry
// ({ "type": "and" | "or" | "eq" | "not_eq" | "gt" | "gte" | "lt", "expressions": [...] }), built once when
// their owner is parsed and evaluated against a mapper as often as the owner needs the answer.
//
//   auto rule = VDCheckoutCommonConditionCreator::conditionInstance(json::objectFor(billing, "is_step_required"));
//   bool required = rule && rule->evaluateWithMapper(mapper);   // no rule built: the owner answers false
//
// "and" / "or" hold sub-conditions (an empty "and" is true, an empty "or" false, both stop at the first
// deciding answer); the comparisons hold expressions, of which the first two are the left and right
// operands (fewer than two: false). A number compares only with a number and a text only with a text (texts
// order by their leading decimal number, never alphabetically); a left operand that is neither answers false,
// "not_eq" included. Parts that are not understood (unknown type, not an object) are skipped in their list.
// "and" / "or" nest at most kMaxNesting levels: a deeper rule is not built at all and is reported once to the
// issue tracker. Nothing here raises an error. Built rules never change; evaluation runs on the main loop.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "VDCheckout/Common/Model/Rules/VDCheckoutCommonExpressionMapper.h"

// --- Expressions (operands) ------------------------------------------------------------------------------

class VDCheckoutCommonExpressionProtocol {
 public:
  virtual ~VDCheckoutCommonExpressionProtocol() = default;
  // Stores the expression object's "value" (nothing when absent).
  void createExpressionWithDictionary(const platform::json::Object& dictionary);
  virtual VDCheckoutCommonRuleValue evaluateExpressionWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) = 0;

  const VDCheckoutCommonRuleValue& expressionValue() const { return expressionValue_; }
  void setExpressionValue(VDCheckoutCommonRuleValue value) { expressionValue_ = std::move(value); }

 protected:
  // The value as a name for the mapper; nothing when it is not a text.
  std::optional<std::string> name() const;

 private:
  VDCheckoutCommonRuleValue expressionValue_;
};

// "number" and "string": the operand itself, in the form the JSON holds.
class VDCheckoutCommonExpressionConstant : public VDCheckoutCommonExpressionProtocol {
 public:
  VDCheckoutCommonRuleValue evaluateExpressionWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) override;
};
class VDCheckoutCommonExpressionText : public VDCheckoutCommonExpressionConstant {};
// "user_choice", "json_param", "input_value": the mapper's value of the name.
class VDCheckoutCommonExpressionUserChoice : public VDCheckoutCommonExpressionProtocol {
 public:
  VDCheckoutCommonRuleValue evaluateExpressionWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) override;
};
class VDCheckoutCommonExpressionJsonParam : public VDCheckoutCommonExpressionProtocol {
 public:
  VDCheckoutCommonRuleValue evaluateExpressionWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) override;
};
class VDCheckoutCommonExpressionInputValue : public VDCheckoutCommonExpressionProtocol {
 public:
  VDCheckoutCommonRuleValue evaluateExpressionWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) override;
};

// --- Conditions ------------------------------------------------------------------------------------------

class VDCheckoutCommonRuleConditionProtocol;
using VDCheckoutCommonRuleConditionRef = std::shared_ptr<VDCheckoutCommonRuleConditionProtocol>;
using VDCheckoutCommonExpressionRef = std::shared_ptr<VDCheckoutCommonExpressionProtocol>;

class VDCheckoutCommonRuleConditionProtocol {
 public:
  virtual ~VDCheckoutCommonRuleConditionProtocol() = default;
  // Builds the list from the rule's "expressions" value (absent or not an array: an empty list). A
  // sub-rule nested too deep leaves the list empty; use VDCheckoutCommonConditionCreator to build a rule.
  void createWithArray(const platform::json::Value* array);
  virtual bool evaluateWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) = 0;

  // What the creator needs while building; `level` is this condition's nesting level (the root is 1).
  struct BuildState {
    int level = 1;
    bool tooDeep = false;
  };
  virtual void buildWithArray(const platform::json::Array& array, BuildState& state) = 0;
};

// "and" / "or": the sub-conditions.
class VDCheckoutCommonConditionGroup : public VDCheckoutCommonRuleConditionProtocol {
 public:
  void buildWithArray(const platform::json::Array& array, BuildState& state) override;
  const std::vector<VDCheckoutCommonRuleConditionRef>& expressions() const { return expressions_; }
  void setExpressions(std::vector<VDCheckoutCommonRuleConditionRef> expressions) {
    expressions_ = std::move(expressions);
  }

 private:
  std::vector<VDCheckoutCommonRuleConditionRef> expressions_;
};
class VDCheckoutCommonConditionAnd : public VDCheckoutCommonConditionGroup {
 public:
  bool evaluateWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) override;
};
class VDCheckoutCommonConditionOr : public VDCheckoutCommonConditionGroup {
 public:
  bool evaluateWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) override;
};

// The five comparisons: the operands, left first.
class VDCheckoutCommonConditionComparison : public VDCheckoutCommonRuleConditionProtocol {
 public:
  void buildWithArray(const platform::json::Array& array, BuildState& state) override;
  bool evaluateWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) override;
  const std::vector<VDCheckoutCommonExpressionRef>& expressions() const { return expressions_; }
  void setExpressions(std::vector<VDCheckoutCommonExpressionRef> expressions) { expressions_ = std::move(expressions); }

 protected:
  // Left is a number or a text (anything else already answered false).
  virtual bool compare(const platform::json::Value& left, const platform::json::Value* right) const = 0;

 private:
  std::vector<VDCheckoutCommonExpressionRef> expressions_;
};
class VDCheckoutCommonConditionEqual : public VDCheckoutCommonConditionComparison {
 protected:
  bool compare(const platform::json::Value& left, const platform::json::Value* right) const override;
};
class VDCheckoutCommonConditionNotEq : public VDCheckoutCommonConditionComparison {
 protected:
  bool compare(const platform::json::Value& left, const platform::json::Value* right) const override;
};
class VDCheckoutCommonConditionGreater : public VDCheckoutCommonConditionComparison {
 protected:
  bool compare(const platform::json::Value& left, const platform::json::Value* right) const override;
};
class VDCheckoutCommonConditionGOE : public VDCheckoutCommonConditionComparison {
 protected:
  bool compare(const platform::json::Value& left, const platform::json::Value* right) const override;
};
class VDCheckoutCommonConditionLower : public VDCheckoutCommonConditionComparison {
 protected:
  bool compare(const platform::json::Value& left, const platform::json::Value* right) const override;
};

// --- Creator ---------------------------------------------------------------------------------------------

inline const std::string kVDCheckoutRuleTooDeepExceptionName = "RuleNestingTooDeepException";

class VDCheckoutCommonConditionCreator {
 public:
  // Deepest nesting of "and" / "or" that is built.
  static constexpr int kMaxNesting = 16;

  // The rule's condition; nothing for an unknown or missing operator, a value that is not an object, or a
  // rule nested deeper than kMaxNesting (reported once).
  static VDCheckoutCommonRuleConditionRef conditionInstance(const platform::json::Value* rule);
  // The expression of an operand; nothing for an unknown or missing kind or a value that is not an object.
  static VDCheckoutCommonExpressionRef expressionInstance(const platform::json::Value* expression);

  // Building at a nesting level (used by the groups while they build their lists).
  static VDCheckoutCommonRuleConditionRef conditionInstance(const platform::json::Value* rule,
                                                            VDCheckoutCommonRuleConditionProtocol::BuildState& state);
};
