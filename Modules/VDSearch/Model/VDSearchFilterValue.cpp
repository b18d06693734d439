#include "VDSearch/Model/VDSearchFilterValue.h"

#include <cstdio>

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDSearchFilterValue, platform::Object);
VD_REGISTER_CLASS(VDSearchCategory, VDSearchFilterValue);

namespace {

// The answer's count is a 32-bit number on the server; wider or fractional values are cut the same way.
int64_t resultCountFrom(platform::json::ObjectView dictionary) {
  auto count = vd_numberForKey(dictionary, "results");
  if (!count) return 0;
  return static_cast<int64_t>(static_cast<int32_t>(static_cast<int64_t>(*count)));
}

}  // namespace

platform::Ref<VDSearchFilterValue> VDSearchFilterValue::initWithDictionary(platform::json::ObjectView dictionary) {
  auto value = std::make_shared<VDSearchFilterValue>();
  value->identifier = vd_stringForKey(dictionary, "id");
  value->name = vd_stringForKey(dictionary, "name");
  value->rgb = vd_stringForKey(dictionary, "rgb");
  value->resultCount = resultCountFrom(dictionary);
  return value;
}

platform::Ref<VDSearchFilterValue> VDSearchFilterValue::initWithIdentifierNameAndResultCountAndRGB(
    std::optional<std::string> identifier, std::optional<std::string> name, int64_t resultCount,
    std::optional<std::string> rgb) {
  auto value = std::make_shared<VDSearchFilterValue>();
  value->identifier = std::move(identifier);
  value->name = std::move(name);
  value->resultCount = resultCount;
  value->rgb = std::move(rgb);
  return value;
}

bool VDSearchFilterValue::isEqual(const platform::Ref<platform::Object>& other) const {
  auto value = std::dynamic_pointer_cast<VDSearchFilterValue>(other);
  return value && identifier && value->identifier && *identifier == *value->identifier;
}

void VDSearchFilterValue::copyValueInto(VDSearchFilterValue& target) const {
  target.identifier = identifier;
  target.name = name;
  target.rgb = rgb;
  target.resultCount = resultCount;
}

platform::Ref<VDSearchFilterValue> VDSearchFilterValue::copy() const {
  auto value = std::make_shared<VDSearchFilterValue>();
  copyValueInto(*value);
  return value;
}

std::string VDSearchFilterValue::description() const {
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
  return "<" + className() + ": " + address + ", ID: " + identifier.value_or("(null)") +
         ", Name: " + name.value_or("(null)") + ", Result: " + std::to_string(resultCount);
}

void VDSearchFilterValue::encodeWithCoder(platform::KeyedArchiver& coder) const {
  if (identifier) coder.encodeString("identifier", *identifier);
  if (name) coder.encodeString("name", *name);
  coder.encodeInt64("resultCount", resultCount);
  if (rgb) coder.encodeString("rgb", *rgb);
}

bool VDSearchFilterValue::initWithCoder(platform::KeyedUnarchiver& coder) {
  identifier = coder.decodeString("identifier");
  name = coder.decodeString("name");
  resultCount = coder.decodeInt64("resultCount");
  rgb = coder.decodeString("rgb");
  return true;
}

platform::Ref<VDSearchCategory> VDSearchCategory::initWithIdentifierNameAndResultCountAndRGB(
    std::optional<std::string> identifier, std::optional<std::string> name, int64_t resultCount,
    std::optional<std::string> rgb) {
  auto category = std::make_shared<VDSearchCategory>();
  category->identifier = std::move(identifier);
  category->name = std::move(name);
  category->resultCount = resultCount;
  category->rgb = std::move(rgb);
  return category;
}

platform::Ref<VDSearchFilterValue> VDSearchCategory::copy() const {
  auto category = std::make_shared<VDSearchCategory>();
  copyValueInto(*category);
  category->childrens = childrens;
  return category;
}
