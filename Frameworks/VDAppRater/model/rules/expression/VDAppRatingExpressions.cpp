#include "VDAppRater/model/rules/expression/VDAppRatingExpressions.h"

#include <functional>

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Errors/Log.h"
#include "VDAppRater/model/rules/VDAppRatingRuleSet.h"

VD_REGISTER_CLASS(VDAppRatingExpression, Object);
VD_REGISTER_CLASS(VDAppRatingExpressionLogical, VDAppRatingExpression);
VD_REGISTER_CLASS(VDAppRatingExpressionAND, VDAppRatingExpressionLogical);
VD_REGISTER_CLASS(VDAppRatingExpressionOR, VDAppRatingExpressionLogical);
VD_REGISTER_CLASS(VDAppRatingExpressionEvent, VDAppRatingExpression);

namespace {

const std::map<std::string, std::function<platform::Ref<VDAppRatingExpression>()>, std::less<>> kExpressionTypes{
    {"EVENT", [] { return std::make_shared<VDAppRatingExpressionEvent>(); }},
    {"AND", [] { return std::make_shared<VDAppRatingExpressionAND>(); }},
    {"OR", [] { return std::make_shared<VDAppRatingExpressionOR>(); }},
};

const std::string kTypeKey = "type";
const std::string kSubExpressionsKey = "sub_expressions";
const std::string kRefIdentifierKey = "ref_identifier";
const std::string kOccurrencesKey = "occurrences";

}  // namespace

platform::Ref<VDAppRatingExpression> VDAppRatingExpression::expressionWithDictionary(
    const platform::json::Object& dictionary) {
  auto type = platform::json::stringFor(dictionary, "expression_type");
  auto make = type ? kExpressionTypes.find(*type) : kExpressionTypes.end();
  if (make == kExpressionTypes.end()) return nullptr;
  auto expression = make->second();
  expression->initWithDictionary(dictionary);
  return expression;
}

const std::vector<std::string>& VDAppRatingExpression::archivedClassNames() {
  static const std::vector<std::string> names{
      VDAppRatingExpression::staticClassName(), VDAppRatingExpressionLogical::staticClassName(),
      VDAppRatingExpressionAND::staticClassName(), VDAppRatingExpressionOR::staticClassName(),
      VDAppRatingExpressionEvent::staticClassName()};
  return names;
}

void VDAppRatingExpression::initWithDictionary(const platform::json::Object& dictionary) {
  if (auto type = platform::json::stringFor(dictionary, "expression_type")) type_ = type;
}

void VDAppRatingExpression::encodeWithCoder(platform::KeyedArchiver& coder) const {
  if (type_) coder.encodeString(kTypeKey, *type_);
}

bool VDAppRatingExpression::initWithCoder(platform::KeyedUnarchiver& coder) {
  type_ = coder.decodeString(kTypeKey);
  return true;
}

bool VDAppRatingExpression::isConditionMetForStatusUsingRuleSet(const VDAppRatingStatus&,
                                                                const VDAppRatingRuleSet&) const {
  return false;
}

bool VDAppRatingExpression::isConditionMetForTrackIdentifierCountMapUsingRuleSet(const VDAppRatingTrackCountMap&,
                                                                                 const VDAppRatingRuleSet&) const {
  return false;
}

void VDAppRatingExpressionLogical::initWithDictionary(const platform::json::Object& dictionary) {
  VDAppRatingExpression::initWithDictionary(dictionary);
  subExpressions.clear();
  const auto* list = platform::json::arrayFor(dictionary, kSubExpressionsKey);
  if (!list) return;
  for (const auto& element : *list) {
    const auto* object = platform::json::asObject(element);
    if (!object) continue;
    if (auto expression = expressionWithDictionary(*object)) subExpressions.push_back(std::move(expression));
  }
}

void VDAppRatingExpressionLogical::encodeWithCoder(platform::KeyedArchiver& coder) const {
  VDAppRatingExpression::encodeWithCoder(coder);
  coder.encodeObjects(kSubExpressionsKey, subExpressions);
}

bool VDAppRatingExpressionLogical::initWithCoder(platform::KeyedUnarchiver& coder) {
  if (!VDAppRatingExpression::initWithCoder(coder)) return false;
  subExpressions.clear();
  for (auto& object : coder.decodeObjects(kSubExpressionsKey))
    if (auto expression = std::dynamic_pointer_cast<VDAppRatingExpression>(object))
      subExpressions.push_back(std::move(expression));
  return true;
}

std::string VDAppRatingExpressionLogical::joinedDescription(const std::string& separator) const {
  std::string text = "(";
  for (size_t i = 0; i < subExpressions.size(); ++i) {
    if (i > 0) text += separator;
    text += subExpressions[i]->description();
  }
  return text + ")";
}

bool VDAppRatingExpressionAND::isConditionMetForTrackIdentifierCountMapUsingRuleSet(
    const VDAppRatingTrackCountMap& counts, const VDAppRatingRuleSet& ruleSet) const {
  bool met = true;
  // Every child is evaluated, so each one logs what it cannot find.
  for (const auto& expression : subExpressions)
    met = expression->isConditionMetForTrackIdentifierCountMapUsingRuleSet(counts, ruleSet) && met;
  return met;
}

bool VDAppRatingExpressionOR::isConditionMetForTrackIdentifierCountMapUsingRuleSet(
    const VDAppRatingTrackCountMap& counts, const VDAppRatingRuleSet& ruleSet) const {
  bool met = false;
  for (const auto& expression : subExpressions)
    met = expression->isConditionMetForTrackIdentifierCountMapUsingRuleSet(counts, ruleSet) || met;
  return met;
}

void VDAppRatingExpressionEvent::initWithDictionary(const platform::json::Object& dictionary) {
  VDAppRatingExpression::initWithDictionary(dictionary);
  if (auto identifier = platform::json::stringFor(dictionary, kRefIdentifierKey)) refIdentifier = identifier;
  occurrences = platform::json::int64Like(dictionary, kOccurrencesKey).value_or(0);
}

void VDAppRatingExpressionEvent::encodeWithCoder(platform::KeyedArchiver& coder) const {
  VDAppRatingExpression::encodeWithCoder(coder);
  if (refIdentifier) coder.encodeString(kRefIdentifierKey, *refIdentifier);
  coder.encodeInt64(kOccurrencesKey, occurrences);
}

bool VDAppRatingExpressionEvent::initWithCoder(platform::KeyedUnarchiver& coder) {
  if (!VDAppRatingExpression::initWithCoder(coder)) return false;
  refIdentifier = coder.decodeString(kRefIdentifierKey);
  occurrences = coder.decodeInt64(kOccurrencesKey);
  return true;
}

bool VDAppRatingExpressionEvent::isConditionMetForTrackIdentifierCountMapUsingRuleSet(
    const VDAppRatingTrackCountMap& counts, const VDAppRatingRuleSet& ruleSet) const {
  if (!refIdentifier || !ruleSet.getEventForIdentifier(*refIdentifier)) {
    platform::log::warning("VDAppRater", "Error al encontrar el trackEvent en la lista de eventos del json");
    return false;
  }
  if (occurrences == 0) return true;
  auto count = counts.find(*refIdentifier);
  return count != counts.end() && count->second >= occurrences;
}

std::string VDAppRatingExpressionEvent::description() const {
  return refIdentifier.value_or("(null)") + " == " + std::to_string(occurrences);
}
