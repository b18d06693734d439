#pragma once
// The rule set's custom expressions: a tree of AND / OR nodes over EVENT leaves, read from JSON
// ({"expression_type": "AND", "sub_expressions": [...]}, {"expression_type": "EVENT", "ref_identifier": "X",
// "occurrences": 2}) and archived by key.
//
// An EVENT leaf is met when its identifier is one of the rule set's events and its count reaches
// `occurrences` (0 is met without tracks); an identifier the rule set does not list is never met (logged).
// AND evaluates every child and is met when all are (an empty AND is met); OR evaluates every child and is met
// when one is (an empty OR is not). Unknown "expression_type"s make no expression.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Archives/Coding.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

class VDAppRatingRuleSet;
class VDAppRatingStatus;

using VDAppRatingTrackCountMap = std::map<std::string, int64_t>;

class VDAppRatingExpression : public platform::Object, public platform::Coding {
  VD_OBJECT(VDAppRatingExpression)

 public:
  // The expression of the class that "expression_type" names, or nullptr for any other type.
  static platform::Ref<VDAppRatingExpression> expressionWithDictionary(const platform::json::Object& dictionary);
  // The classes an archive of expressions may hold.
  static const std::vector<std::string>& archivedClassNames();

  virtual void initWithDictionary(const platform::json::Object& dictionary);
  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

  // No expression decides on the status.
  bool isConditionMetForStatusUsingRuleSet(const VDAppRatingStatus& status, const VDAppRatingRuleSet& ruleSet) const;
  virtual bool isConditionMetForTrackIdentifierCountMapUsingRuleSet(const VDAppRatingTrackCountMap& counts,
                                                                    const VDAppRatingRuleSet& ruleSet) const;

  const std::optional<std::string>& type() const { return type_; }
  void setType(std::optional<std::string> type) { type_ = std::move(type); }

 private:
  std::optional<std::string> type_;
};

class VDAppRatingExpressionLogical : public VDAppRatingExpression {
  VD_OBJECT(VDAppRatingExpressionLogical)

 public:
  void initWithDictionary(const platform::json::Object& dictionary) override;
  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

  std::vector<platform::Ref<VDAppRatingExpression>> subExpressions;

 protected:
  std::string joinedDescription(const std::string& separator) const;
};

class VDAppRatingExpressionAND : public VDAppRatingExpressionLogical {
  VD_OBJECT(VDAppRatingExpressionAND)

 public:
  bool isConditionMetForTrackIdentifierCountMapUsingRuleSet(const VDAppRatingTrackCountMap& counts,
                                                            const VDAppRatingRuleSet& ruleSet) const override;
  std::string description() const override { return joinedDescription(" && "); }
};

class VDAppRatingExpressionOR : public VDAppRatingExpressionLogical {
  VD_OBJECT(VDAppRatingExpressionOR)

 public:
  bool isConditionMetForTrackIdentifierCountMapUsingRuleSet(const VDAppRatingTrackCountMap& counts,
                                                            const VDAppRatingRuleSet& ruleSet) const override;
  std::string description() const override { return joinedDescription(" || "); }
};

class VDAppRatingExpressionEvent : public VDAppRatingExpression {
  VD_OBJECT(VDAppRatingExpressionEvent)

 public:
  void initWithDictionary(const platform::json::Object& dictionary) override;
  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;
  bool isConditionMetForTrackIdentifierCountMapUsingRuleSet(const VDAppRatingTrackCountMap& counts,
                                                            const VDAppRatingRuleSet& ruleSet) const override;
  // "<refIdentifier> == <occurrences>"
  std::string description() const override;

  std::optional<std::string> refIdentifier;
  int64_t occurrences = 0;
};
