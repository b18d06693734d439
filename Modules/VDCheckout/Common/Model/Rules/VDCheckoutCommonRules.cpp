#include "VDCheckout/Common/Model/Rules/VDCheckoutCommonRules.h"

#include <functional>
#include <map>

#include "VDCheckout/Common/Utils/VDCheckoutFoundationHelpers.h"
#include "VDCommons/IssueTracker/VDIssueTracker.h"

namespace json = platform::json;

namespace {

template <class T>
std::function<std::shared_ptr<T>()> make() {
  return [] { return std::make_shared<T>(); };
}

using ConditionFactory = std::function<VDCheckoutCommonRuleConditionRef()>;
using ExpressionFactory = std::function<VDCheckoutCommonExpressionRef()>;

const std::map<std::string, ConditionFactory>& conditionTable() {
  static const std::map<std::string, ConditionFactory> table = {
      {"and", make<VDCheckoutCommonConditionAnd>()},        {"or", make<VDCheckoutCommonConditionOr>()},
      {"eq", make<VDCheckoutCommonConditionEqual>()},       {"not_eq", make<VDCheckoutCommonConditionNotEq>()},
      {"gt", make<VDCheckoutCommonConditionGreater>()},     {"gte", make<VDCheckoutCommonConditionGOE>()},
      {"lt", make<VDCheckoutCommonConditionLower>()},
  };
  return table;
}

const std::map<std::string, ExpressionFactory>& expressionTable() {
  static const std::map<std::string, ExpressionFactory> table = {
      {"number", make<VDCheckoutCommonExpressionConstant>()},
      {"string", make<VDCheckoutCommonExpressionText>()},
      {"user_choice", make<VDCheckoutCommonExpressionUserChoice>()},
      {"json_param", make<VDCheckoutCommonExpressionJsonParam>()},
      {"input_value", make<VDCheckoutCommonExpressionInputValue>()},
  };
  return table;
}

// The factory the object's "type" names in `table`, or nothing.
template <class Factory>
const Factory* factoryFor(const json::Value* object, const std::map<std::string, Factory>& table) {
  auto type = json::stringFor(object, "type");
  if (!type) return nullptr;
  auto found = table.find(*type);
  return found == table.end() ? nullptr : &found->second;
}

// A flag takes part as the number 1 or 0, as JSON flags do in the server's rules.
VDCheckoutCommonRuleValue asOperand(VDCheckoutCommonRuleValue value) {
  if (value && value->is_bool()) return json::Value(value->get_bool() ? 1 : 0);
  return value;
}

bool isGroup(const json::Value* rule) {
  auto type = json::stringFor(rule, "type");
  return type && (*type == "and" || *type == "or");
}

void buildCondition(VDCheckoutCommonRuleConditionProtocol& condition, const json::Value* rule,
                    VDCheckoutCommonRuleConditionProtocol::BuildState& state) {
  const json::Value* expressions = rule && rule->is_object() ? rule->get_object().if_contains("expressions") : nullptr;
  if (expressions && expressions->is_array()) condition.buildWithArray(expressions->get_array(), state);
}

}  // namespace

// --- Expressions -----------------------------------------------------------------------------------------

void VDCheckoutCommonExpressionProtocol::createExpressionWithDictionary(const json::Object& dictionary) {
  const json::Value* value = dictionary.if_contains("value");
  expressionValue_ = value ? VDCheckoutCommonRuleValue(*value) : std::nullopt;
}

std::optional<std::string> VDCheckoutCommonExpressionProtocol::name() const {
  return expressionValue_ ? json::asString(*expressionValue_) : std::nullopt;
}

VDCheckoutCommonRuleValue VDCheckoutCommonExpressionConstant::evaluateExpressionWithMapper(
    VDCheckoutCommonExpressionMapperProtocol& /*mapper*/) {
  return expressionValue();
}

VDCheckoutCommonRuleValue VDCheckoutCommonExpressionUserChoice::evaluateExpressionWithMapper(
    VDCheckoutCommonExpressionMapperProtocol& mapper) {
  auto key = name();
  return key ? mapper.userChoiceDataWithString(*key) : std::nullopt;
}

VDCheckoutCommonRuleValue VDCheckoutCommonExpressionJsonParam::evaluateExpressionWithMapper(
    VDCheckoutCommonExpressionMapperProtocol& mapper) {
  auto key = name();
  return key ? mapper.jsonParamDataWithString(*key) : std::nullopt;
}

VDCheckoutCommonRuleValue VDCheckoutCommonExpressionInputValue::evaluateExpressionWithMapper(
    VDCheckoutCommonExpressionMapperProtocol& mapper) {
  auto key = name();
  return key ? mapper.inputValueDataWithString(*key) : std::nullopt;
}

// --- Conditions ------------------------------------------------------------------------------------------

void VDCheckoutCommonRuleConditionProtocol::createWithArray(const json::Value* array) {
  BuildState state;
  buildWithArray(array && array->is_array() ? array->get_array() : json::Array(), state);
}

void VDCheckoutCommonConditionGroup::buildWithArray(const json::Array& array, BuildState& state) {
  std::vector<VDCheckoutCommonRuleConditionRef> built;
  for (const auto& element : array) {
    BuildState inner{state.level + 1, false};
    auto condition = VDCheckoutCommonConditionCreator::conditionInstance(&element, inner);
    if (inner.tooDeep) {
      state.tooDeep = true;
      expressions_.clear();
      return;
    }
    if (condition) built.push_back(std::move(condition));
  }
  expressions_ = std::move(built);
}

bool VDCheckoutCommonConditionAnd::evaluateWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) {
  for (const auto& condition : expressions())
    if (!condition->evaluateWithMapper(mapper)) return false;
  return true;
}

bool VDCheckoutCommonConditionOr::evaluateWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) {
  for (const auto& condition : expressions())
    if (condition->evaluateWithMapper(mapper)) return true;
  return false;
}

void VDCheckoutCommonConditionComparison::buildWithArray(const json::Array& array, BuildState& /*state*/) {
  std::vector<VDCheckoutCommonExpressionRef> built;
  for (const auto& element : array)
    if (auto expression = VDCheckoutCommonConditionCreator::expressionInstance(&element))
      built.push_back(std::move(expression));
  expressions_ = std::move(built);
}

bool VDCheckoutCommonConditionComparison::evaluateWithMapper(VDCheckoutCommonExpressionMapperProtocol& mapper) {
  if (expressions_.size() < 2) return false;
  auto left = asOperand(expressions_[0]->evaluateExpressionWithMapper(mapper));
  auto right = asOperand(expressions_[1]->evaluateExpressionWithMapper(mapper));
  if (!left) return false;
  const bool comparable = left->is_string() || left->is_number();
  return comparable && compare(*left, right ? &*right : nullptr);
}

bool VDCheckoutCommonConditionEqual::compare(const json::Value& left, const json::Value* right) const {
  return vd_isEqualToValue(left, right);
}
bool VDCheckoutCommonConditionNotEq::compare(const json::Value& left, const json::Value* right) const {
  return !vd_isEqualToValue(left, right);
}
bool VDCheckoutCommonConditionGreater::compare(const json::Value& left, const json::Value* right) const {
  return vd_isGreaterThan(left, right);
}
bool VDCheckoutCommonConditionGOE::compare(const json::Value& left, const json::Value* right) const {
  return vd_isGreaterThanOrEqual(left, right);
}
bool VDCheckoutCommonConditionLower::compare(const json::Value& left, const json::Value* right) const {
  return vd_isLowerThan(left, right);
}

// --- Creator ---------------------------------------------------------------------------------------------

VDCheckoutCommonRuleConditionRef VDCheckoutCommonConditionCreator::conditionInstance(const json::Value* rule) {
  VDCheckoutCommonRuleConditionProtocol::BuildState state;
  auto condition = conditionInstance(rule, state);
  if (!state.tooDeep) return condition;
  VDIssueTracker::logException(VDException{
      kVDCheckoutRuleTooDeepExceptionName,
      "[CHO] Rule nested deeper than " + std::to_string(kMaxNesting) + " levels was not built",
      {}});
  return nullptr;
}

VDCheckoutCommonRuleConditionRef VDCheckoutCommonConditionCreator::conditionInstance(
    const json::Value* rule, VDCheckoutCommonRuleConditionProtocol::BuildState& state) {
  const auto* factory = factoryFor(rule, conditionTable());
  if (!factory) return nullptr;
  if (isGroup(rule) && state.level > kMaxNesting) {
    state.tooDeep = true;
    return nullptr;
  }
  auto condition = (*factory)();
  buildCondition(*condition, rule, state);
  return state.tooDeep ? nullptr : condition;
}

VDCheckoutCommonExpressionRef VDCheckoutCommonConditionCreator::expressionInstance(const json::Value* expression) {
  const auto* factory = factoryFor(expression, expressionTable());
  if (!factory) return nullptr;
  auto built = (*factory)();
  built->createExpressionWithDictionary(expression->get_object());
  return built;
}
