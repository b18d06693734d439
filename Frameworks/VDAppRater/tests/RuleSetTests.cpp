// The rule set: reading the JSON document, the decision and its order, custom expressions and the archive.
#include <gtest/gtest.h>

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Json/Json.h"
#include "Foundation/Time/Clock.h"
#include "VDAppRater/model/rules/VDAppRatingRuleSet.h"

namespace {

using platform::Ref;

constexpr double kDay = 24 * 60 * 60;
const std::string S = "SYI_POSTED_OK";
const std::string Q = "QUESTION_RESPONSE_RECEIVED";

Ref<VDAppRatingRuleSet> ruleSet(const std::string& json) {
  auto parsed = platform::json::parse(json);
  EXPECT_TRUE(parsed) << json;
  return VDAppRatingRuleSet::ruleSetWithDictionary(parsed.value().as_object());
}

const char* const kWeighted = R"({"version": 3, "weight_sum_threshold": 5, "days_before_reminding": 30,
  "event_max_days": 90, "events": [{"identifier": "SYI_POSTED_OK", "weight": 3},
  {"identifier": "QUESTION_RESPONSE_RECEIVED", "weight": 1}], "disabler_events": ["CRASHED"]})";

const char* const kExpression = R"({"weight_sum_threshold": -1, "days_before_reminding": 30,
  "events": [{"identifier": "SYI_POSTED_OK", "weight": 3}, {"identifier": "QUESTION_RESPONSE_RECEIVED", "weight": 1}],
  "custom_rule_expression": {"expression_type": "AND", "sub_expressions": [
    {"expression_type": "EVENT", "ref_identifier": "SYI_POSTED_OK", "occurrences": 2},
    {"expression_type": "EVENT", "ref_identifier": "QUESTION_RESPONSE_RECEIVED", "occurrences": 1},
    {"expression_type": "NOT", "sub_expressions": []}]}})";

VDAppRatingStatus status(std::optional<double> reminderDaysAgo = std::nullopt) {
  VDAppRatingStatus status;
  if (reminderDaysAgo)
    status.reminderRequestDate = platform::dateByAdding(platform::Clock::now(), -*reminderDaysAgo * kDay);
  return status;
}

TEST(RuleSet, ReadsTheDocumentWithItsDefaults) {
  auto rules = ruleSet(kWeighted);
  EXPECT_EQ(rules->version, 3u);
  EXPECT_EQ(rules->weightSumThreshold, 5);
  EXPECT_EQ(rules->daysBeforeReminding, 30);
  EXPECT_EQ(rules->eventMaxDays, 90);
  ASSERT_EQ(rules->events.size(), 2u);
  EXPECT_EQ(rules->events[0]->description(), "Identifier:SYI_POSTED_OK \n weight:3");
  EXPECT_EQ(rules->disablerEvents, std::vector<std::string>{"CRASHED"});
  EXPECT_EQ(rules->customRuleExpression, nullptr);

  auto empty = ruleSet(R"({"version": null, "events": null, "custom_rule_expression": {"expression_type": "XOR"}})");
  EXPECT_EQ(empty->version, 0u);
  EXPECT_EQ(empty->weightSumThreshold, 0);
  EXPECT_TRUE(empty->events.empty());
  EXPECT_EQ(empty->customRuleExpression, nullptr);
  // Threshold 0: anything that passes the first three rules shows, even without tracks.
  EXPECT_TRUE(empty->canShowAppRatingViewForStatusAndTrackIdentifierCountMap(status(), {}));
}

TEST(RuleSet, DecidesInOrderDisablerAnswerReminderWeightThenExpression) {
  auto rules = ruleSet(kWeighted);
  struct Case {
    const char* name;
    VDAppRatingTrackCountMap counts;
    VDAppRatingStatus status;
    bool expected;
  };
  VDAppRatingStatus rated;
  rated.ratedDate = platform::Clock::now();
  VDAppRatingStatus declined;
  declined.declinedToRateDate = platform::Clock::now();
  const Case cases[] = {
      {"S x2", {{S, 2}}, status(), true},
      {"S + Q", {{S, 1}, {Q, 1}}, status(), false},
      {"S x2 + crashed", {{S, 2}, {"CRASHED", 1}}, status(), false},
      {"unlisted identifier weighs 0", {{S, 1}, {"OTHER", 9}}, status(), false},
      {"rated", {{S, 2}}, rated, false},
      {"declined", {{S, 2}}, declined, false},
      {"reminder 10 days ago", {{S, 2}}, status(10), false},
      {"reminder 31 days ago", {{S, 2}}, status(31), true},
      {"reminder in the future", {{S, 2}}, status(-1), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rules->canShowAppRatingViewForStatusAndTrackIdentifierCountMap(c.status, c.counts), c.expected) << c.name;

  rules->daysBeforeReminding = VDAppRatingRuleSet::kRemindNever;
  EXPECT_FALSE(rules->canShowAppRatingViewForStatusAndTrackIdentifierCountMap(status(1000), {{S, 2}}));
  rules->daysBeforeReminding = 0;
  EXPECT_TRUE(rules->canShowAppRatingViewForStatusAndTrackIdentifierCountMap(status(0), {{S, 2}}));
}

TEST(RuleSet, TheCustomExpressionDecidesWhenTheWeightRuleIsOff) {
  auto rules = ruleSet(kExpression);
  ASSERT_NE(rules->customRuleExpression, nullptr);
  // The element of an unknown type is dropped.
  EXPECT_EQ(rules->customRuleExpression->description(), "(SYI_POSTED_OK == 2 && QUESTION_RESPONSE_RECEIVED == 1)");
  EXPECT_TRUE(rules->canShowAppRatingViewForStatusAndTrackIdentifierCountMap(status(), {{S, 2}, {Q, 1}}));
  EXPECT_FALSE(rules->canShowAppRatingViewForStatusAndTrackIdentifierCountMap(status(), {{S, 2}}));
}

TEST(RuleSet, ExpressionLeavesAndEmptyNodes) {
  auto rules = ruleSet(kWeighted);
  auto evaluate = [&](const std::string& json, const VDAppRatingTrackCountMap& counts) {
    auto parsed = platform::json::parse(json);
    auto expression = VDAppRatingExpression::expressionWithDictionary(parsed.value().as_object());
    return expression && expression->isConditionMetForTrackIdentifierCountMapUsingRuleSet(counts, *rules);
  };
  struct Case {
    const char* json;
    VDAppRatingTrackCountMap counts;
    bool expected;
  };
  const Case cases[] = {
      {R"({"expression_type": "AND"})", {}, true},
      {R"({"expression_type": "OR", "sub_expressions": null})", {}, false},
      {R"({"expression_type": "EVENT", "ref_identifier": "SYI_POSTED_OK", "occurrences": 0})", {}, true},
      {R"({"expression_type": "EVENT", "ref_identifier": "SYI_POSTED_OK", "occurrences": 2})", {{S, 1}}, false},
      {R"({"expression_type": "EVENT", "ref_identifier": "UNLISTED", "occurrences": 0})", {{"UNLISTED", 5}}, false},
      {R"({"expression_type": "OR", "sub_expressions": [
          {"expression_type": "EVENT", "ref_identifier": "UNLISTED", "occurrences": 1},
          {"expression_type": "EVENT", "ref_identifier": "QUESTION_RESPONSE_RECEIVED", "occurrences": 1}]})",
       {{Q, 1}},
       true},
  };
  for (const auto& c : cases) EXPECT_EQ(evaluate(c.json, c.counts), c.expected) << c.json;
}

TEST(RuleSet, TheArchiveKeepsEveryValueAndTheDayFractions) {
  auto rules = ruleSet(kExpression);
  rules->daysBeforeReminding = 1.5;
  rules->eventMaxDays = 0.5;
  rules->disablerEvents = {"CRASHED"};
  auto bytes = platform::KeyedArchiver::archivedData(rules);
  ASSERT_TRUE(bytes) << bytes.error().localizedDescription();
  auto back = std::dynamic_pointer_cast<VDAppRatingRuleSet>(
      platform::KeyedUnarchiver::unarchiveObject(*bytes, VDAppRatingRuleSet::archivedClassNames()));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->weightSumThreshold, -1);
  EXPECT_EQ(back->daysBeforeReminding, 1.5);
  EXPECT_EQ(back->eventMaxDays, 0.5);
  EXPECT_EQ(back->disablerEvents, std::vector<std::string>{"CRASHED"});
  ASSERT_EQ(back->events.size(), 2u);
  EXPECT_EQ(back->events[1]->identifier, Q);
  ASSERT_NE(back->customRuleExpression, nullptr);
  EXPECT_EQ(back->customRuleExpression->className(), "VDAppRatingExpressionAND");
  EXPECT_EQ(back->customRuleExpression->description(), rules->customRuleExpression->description());
}

// An archive that names any class other than the rule set's own is refused as a whole.
class IntruderExpression : public VDAppRatingExpression {
  VD_OBJECT(IntruderExpression)
};
VD_REGISTER_CLASS(IntruderExpression, VDAppRatingExpression);

TEST(RuleSet, TheArchiveDecodesOnlyRuleClasses) {
  auto rules = ruleSet(kWeighted);
  rules->customRuleExpression = std::make_shared<IntruderExpression>();
  auto bytes = platform::KeyedArchiver::archivedData(rules);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(platform::KeyedUnarchiver::unarchiveObject(*bytes, VDAppRatingRuleSet::archivedClassNames()), nullptr);
}

}  // namespace
