#include "VDAppRater/model/rules/VDAppRatingRuleSet.h"

#include <algorithm>

#include "Foundation/Archives/KeyedArchiver.h"

VD_REGISTER_CLASS(VDAppRatingRuleEvent, Object);
VD_REGISTER_CLASS(VDAppRatingRuleSet, Object);

namespace {

const std::string kVersion = "version";
const std::string kWeightSumThreshold = "weight_sum_threshold";
const std::string kDaysBeforeReminding = "days_before_reminding";
const std::string kEventMaxDays = "event_max_days";
const std::string kEvents = "events";
const std::string kDisablerEvents = "disabler_events";
const std::string kCustomRuleExpression = "custom_rule_expression";
const std::string kIdentifier = "identifier";
const std::string kWeight = "weight";

constexpr double kSecondsPerDay = 60.0 * 60.0 * 24.0;

}  // namespace

void VDAppRatingRuleEvent::initWithDictionary(const platform::json::Object& dictionary) {
  if (auto value = platform::json::stringFor(dictionary, kIdentifier)) identifier = value;
  weight = platform::json::int64Like(dictionary, kWeight).value_or(0);
}

void VDAppRatingRuleEvent::encodeWithCoder(platform::KeyedArchiver& coder) const {
  if (identifier) coder.encodeString(kIdentifier, *identifier);
  coder.encodeInt64(kWeight, weight);
}

bool VDAppRatingRuleEvent::initWithCoder(platform::KeyedUnarchiver& coder) {
  identifier = coder.decodeString(kIdentifier);
  weight = coder.decodeInt64(kWeight);
  return true;
}

std::string VDAppRatingRuleEvent::description() const {
  return "Identifier:" + identifier.value_or("(null)") + " \n weight:" + std::to_string(weight);
}

platform::Ref<VDAppRatingRuleSet> VDAppRatingRuleSet::ruleSetWithDictionary(const platform::json::Object& dictionary) {
  auto ruleSet = std::make_shared<VDAppRatingRuleSet>();
  ruleSet->initWithDictionary(dictionary);
  return ruleSet;
}

const std::vector<std::string>& VDAppRatingRuleSet::archivedClassNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all{VDAppRatingRuleSet::staticClassName(), VDAppRatingRuleEvent::staticClassName()};
    for (const auto& name : VDAppRatingExpression::archivedClassNames()) all.push_back(name);
    return all;
  }();
  return names;
}

void VDAppRatingRuleSet::initWithDictionary(const platform::json::Object& dictionary) {
  version = static_cast<uint64_t>(std::max<int64_t>(0, platform::json::int64Like(dictionary, kVersion).value_or(0)));
  weightSumThreshold = platform::json::int64Like(dictionary, kWeightSumThreshold).value_or(0);
  daysBeforeReminding = platform::json::numberLike(dictionary, kDaysBeforeReminding).value_or(0);
  eventMaxDays = platform::json::numberLike(dictionary, kEventMaxDays).value_or(0);
  disablerEvents.clear();
  if (const auto* list = platform::json::arrayFor(dictionary, kDisablerEvents))
    for (const auto& element : *list)
      if (auto name = platform::json::asString(element)) disablerEvents.push_back(*name);
  events.clear();
  if (const auto* list = platform::json::arrayFor(dictionary, kEvents)) {
    for (const auto& element : *list) {
      const auto* object = platform::json::asObject(element);
      if (!object) continue;
      auto event = std::make_shared<VDAppRatingRuleEvent>();
      event->initWithDictionary(*object);
      events.push_back(std::move(event));
    }
  }
  const auto* expression = platform::json::objectFor(dictionary, kCustomRuleExpression);
  customRuleExpression = expression ? VDAppRatingExpression::expressionWithDictionary(*expression) : nullptr;
}

void VDAppRatingRuleSet::encodeWithCoder(platform::KeyedArchiver& coder) const {
  coder.encodeInt64(kVersion, static_cast<int64_t>(version));
  coder.encodeInt64(kWeightSumThreshold, weightSumThreshold);
  coder.encodeDouble(kDaysBeforeReminding, daysBeforeReminding);
  coder.encodeDouble(kEventMaxDays, eventMaxDays);
  coder.encodeObjects(kEvents, events);
  platform::PropertyValue::Array names;
  for (const auto& name : disablerEvents) names.emplace_back(name);
  coder.encodeValue(kDisablerEvents, platform::PropertyValue(std::move(names)));
  coder.encodeObject(kCustomRuleExpression, customRuleExpression);
}

bool VDAppRatingRuleSet::initWithCoder(platform::KeyedUnarchiver& coder) {
  version = static_cast<uint64_t>(coder.decodeInt64(kVersion));
  weightSumThreshold = coder.decodeInt64(kWeightSumThreshold);
  daysBeforeReminding = coder.decodeDouble(kDaysBeforeReminding);
  eventMaxDays = coder.decodeDouble(kEventMaxDays);
  events = coder.decodeObjectsOfClass<VDAppRatingRuleEvent>(kEvents);
  disablerEvents.clear();
  if (auto names = coder.decodeValue(kDisablerEvents); names && names->get<platform::PropertyValue::Array>())
    for (const auto& name : *names->get<platform::PropertyValue::Array>())
      if (const auto* text = name.get<std::string>()) disablerEvents.push_back(*text);
  customRuleExpression = std::dynamic_pointer_cast<VDAppRatingExpression>(coder.decodeObject(kCustomRuleExpression));
  return true;
}

bool VDAppRatingRuleSet::canShowAppRatingViewForStatusAndTrackIdentifierCountMap(
    const VDAppRatingStatus& status, const VDAppRatingTrackCountMap& counts) const {
  if (haveDisablerEventsForTrackCountMap(counts)) return false;
  if (isRateAlreadyAcceptedOrDeclinedForStatus(status)) return false;
  if (isWithinRemindMeLaterTimeframeForStatus(status)) return false;
  if (isWeightSumThresholdReachedUsingTrackCountMap(counts)) return true;
  return customRuleExpression &&
         customRuleExpression->isConditionMetForTrackIdentifierCountMapUsingRuleSet(counts, *this);
}

bool VDAppRatingRuleSet::haveDisablerEventsForTrackCountMap(const VDAppRatingTrackCountMap& counts) const {
  return std::any_of(counts.begin(), counts.end(), [&](const auto& entry) { return isDisablerEvent(entry.first); });
}

bool VDAppRatingRuleSet::isDisablerEvent(const std::string& identifier) const {
  return std::find(disablerEvents.begin(), disablerEvents.end(), identifier) != disablerEvents.end();
}

bool VDAppRatingRuleSet::isRateAlreadyAcceptedOrDeclinedForStatus(const VDAppRatingStatus& status) const {
  return status.declinedToRateDate.has_value() || status.ratedDate.has_value();
}

bool VDAppRatingRuleSet::isWithinRemindMeLaterTimeframeForStatus(const VDAppRatingStatus& status) const {
  if (!status.reminderRequestDate) return false;
  if (daysBeforeReminding == kRemindNever) return true;
  double elapsedDays =
      platform::timeIntervalBetween(*status.reminderRequestDate, platform::Clock::now()) / kSecondsPerDay;
  return daysBeforeReminding > elapsedDays;
}

bool VDAppRatingRuleSet::isWeightSumThresholdReachedUsingTrackCountMap(const VDAppRatingTrackCountMap& counts) const {
  if (weightSumThreshold == kWeightRuleOff) return false;
  int64_t sum = 0;
  for (const auto& [identifier, count] : counts) {
    auto event = getEventForIdentifier(identifier);
    // Wrapping like the server's own 64-bit arithmetic, without undefined overflow.
    sum = static_cast<int64_t>(static_cast<uint64_t>(sum) +
                               static_cast<uint64_t>(event ? event->weight : 0) * static_cast<uint64_t>(count));
  }
  return sum >= weightSumThreshold;
}

platform::Ref<VDAppRatingRuleEvent> VDAppRatingRuleSet::getEventForIdentifier(const std::string& identifier) const {
  for (const auto& event : events)
    if (event->identifier == identifier) return event;
  return nullptr;
}
