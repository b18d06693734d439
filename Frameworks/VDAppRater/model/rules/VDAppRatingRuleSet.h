#pragma once
// The server's rules for when the app may ask for a rating, read from the rule-set JSON document:
//
//   {"version": 3, "weight_sum_threshold": 5, "days_before_reminding": 30, "event_max_days": 90,
//    "events": [{"identifier": "SYI_POSTED_OK", "weight": 3}], "disabler_events": ["CRASHED"],
//    "custom_rule_expression": {"expression_type": "AND", "sub_expressions": [...]}}
//
// Missing or null keys read as 0, empty lists and no expression. A weightSumThreshold of -1 switches the weight
// rule off; a daysBeforeReminding of -1 makes "later" final.
//
// The decision (canShowAppRatingViewForStatusAndTrackIdentifierCountMap), first match wins: a counted disabler
// event → NO; a rated or declined date → NO; a reminder less than daysBeforeReminding days ago (or -1) → NO;
// the weighted sum of the counts reaching the threshold → YES; else the custom expression (none → NO).
//
// Archived by key for the rules store. Unlike the first archives of this format, the day counts keep their
// fraction when archived (an archive holding whole numbers still reads back).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VDAppRater/model/rules/expression/VDAppRatingExpressions.h"
#include "VDAppRater/model/status/VDAppRatingStatus.h"

class VDAppRatingRuleEvent : public platform::Object, public platform::Coding {
  VD_OBJECT(VDAppRatingRuleEvent)

 public:
  void initWithDictionary(const platform::json::Object& dictionary);
  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;
  // "Identifier:<identifier> \n weight:<weight>"
  std::string description() const override;

  std::optional<std::string> identifier;
  int64_t weight = 0;
};

class VDAppRatingRuleSet : public platform::Object, public platform::Coding {
  VD_OBJECT(VDAppRatingRuleSet)

 public:
  static constexpr int64_t kWeightRuleOff = -1;
  static constexpr double kRemindNever = -1.0;

  static platform::Ref<VDAppRatingRuleSet> ruleSetWithDictionary(const platform::json::Object& dictionary);
  // The classes an archived rule set may hold (nothing else is decoded).
  static const std::vector<std::string>& archivedClassNames();

  void initWithDictionary(const platform::json::Object& dictionary);
  void encodeWithCoder(platform::KeyedArchiver& coder) const override;
  bool initWithCoder(platform::KeyedUnarchiver& coder) override;

  bool canShowAppRatingViewForStatusAndTrackIdentifierCountMap(const VDAppRatingStatus& status,
                                                               const VDAppRatingTrackCountMap& counts) const;
  bool haveDisablerEventsForTrackCountMap(const VDAppRatingTrackCountMap& counts) const;
  bool isDisablerEvent(const std::string& identifier) const;
  bool isRateAlreadyAcceptedOrDeclinedForStatus(const VDAppRatingStatus& status) const;
  bool isWithinRemindMeLaterTimeframeForStatus(const VDAppRatingStatus& status) const;
  bool isWeightSumThresholdReachedUsingTrackCountMap(const VDAppRatingTrackCountMap& counts) const;
  // The first listed event with this identifier.
  platform::Ref<VDAppRatingRuleEvent> getEventForIdentifier(const std::string& identifier) const;

  uint64_t version = 0;
  int64_t weightSumThreshold = 0;
  double daysBeforeReminding = 0;
  double eventMaxDays = 0;
  std::vector<platform::Ref<VDAppRatingRuleEvent>> events;
  std::vector<std::string> disablerEvents;
  platform::Ref<VDAppRatingExpression> customRuleExpression;
};
