#include "VDSearch/Model/VDSearchFilter.h"

#include "Foundation/Archives/KeyedArchiver.h"
#include "Foundation/Archives/KeyedUnarchiver.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDSearchFilterPosition, platform::Object);
VD_REGISTER_CLASS(VDSearchFilter, platform::Object);

namespace {

uint64_t sectionFromText(const std::optional<std::string>& section) {
  if (section == "primary") return VDSearchFilterPosition::kSectionPrimary;
  if (section == "secondary") return VDSearchFilterPosition::kSectionSecondary;
  return VDSearchFilterPosition::kSectionOther;
}

uint64_t unsignedFor(platform::json::ObjectView dictionary, std::string_view key) {
  auto number = vd_numberForKey(dictionary, key);
  return number && *number > 0 ? static_cast<uint64_t>(*number) : 0;
}

}  // namespace

platform::Ref<VDSearchFilterPosition> VDSearchFilterPosition::initWithDictionary(
    platform::json::ObjectView dictionary) {
  auto position = std::make_shared<VDSearchFilterPosition>();
  position->index = unsignedFor(dictionary, "index");
  position->row = unsignedFor(dictionary, "row");
  position->section = sectionFromText(vd_stringForKey(dictionary, "section"));
  return position;
}

bool VDSearchFilterPosition::isEqual(const platform::Ref<platform::Object>& other) const {
  auto position = std::dynamic_pointer_cast<VDSearchFilterPosition>(other);
  return position && position->section == section && position->row == row && position->index == index;
}

platform::Ref<VDSearchFilterPosition> VDSearchFilterPosition::copy() const {
  return std::make_shared<VDSearchFilterPosition>(*this);
}

std::string VDSearchFilterPosition::description() const {
  return "section: " + std::to_string(section) + ", row: " + std::to_string(row) + " index: " + std::to_string(index);
}

void VDSearchFilterPosition::encodeWithCoder(platform::KeyedArchiver& coder) const {
  coder.encodeInt64("index", static_cast<int64_t>(index));
  coder.encodeInt64("row", static_cast<int64_t>(row));
  coder.encodeInt64("section", static_cast<int64_t>(section));
}

bool VDSearchFilterPosition::initWithCoder(platform::KeyedUnarchiver& coder) {
  index = static_cast<uint64_t>(coder.decodeInt64("index"));
  row = static_cast<uint64_t>(coder.decodeInt64("row"));
  section = static_cast<uint64_t>(coder.decodeInt64("section"));
  return true;
}

platform::Ref<VDSearchFilter> VDSearchFilter::initWithDictionary(platform::json::ObjectView dictionary) {
  auto filter = std::make_shared<VDSearchFilter>();
  filter->identifier = vd_stringForKey(dictionary, "id");
  filter->name = vd_stringForKey(dictionary, "name");
  filter->icon = vd_stringForKey(dictionary, "icon");
  filter->type = vd_stringForKey(dictionary, "type");
  if (const auto* values = vd_arrayForKey(dictionary, "values")) {
    for (const auto& value : *values) {
      if (value.is_object()) filter->values.push_back(VDSearchFilterValue::initWithDictionary(value));
    }
  }
  filter->position = VDSearchFilterPosition::initWithDictionary(vd_dictionaryForKey(dictionary, "position"));
  return filter;
}

bool VDSearchFilter::existInValues(const platform::Ref<VDSearchFilterValue>& value) const {
  if (!value || !value->identifier) return false;
  for (const auto& candidate : values) {
    if (candidate && candidate->identifier == value->identifier) return true;
  }
  return false;
}

platform::Ref<VDSearchFilter> VDSearchFilter::copy() const {
  auto filter = std::make_shared<VDSearchFilter>();
  filter->identifier = identifier;
  filter->name = name;
  filter->icon = icon;
  filter->type = type;
  filter->values = values;
  filter->position = position ? position->copy() : nullptr;
  filter->valueSelected = valueSelected ? valueSelected->copy() : nullptr;
  filter->sort = sort;
  filter->modifiedId = modifiedId;
  return filter;
}

void VDSearchFilter::encodeWithCoder(platform::KeyedArchiver& coder) const {
  if (identifier) coder.encodeString("identifier", *identifier);
  if (name) coder.encodeString("name", *name);
  if (icon) coder.encodeString("icon", *icon);
  if (type) coder.encodeString("type", *type);
  coder.encodeObjects("values", values);
  coder.encodeObject("position", position);
  coder.encodeObject("valueSelected", valueSelected);
  coder.encodeBool("sort", sort);
  coder.encodeBool("modifiedId", modifiedId);
}

bool VDSearchFilter::initWithCoder(platform::KeyedUnarchiver& coder) {
  identifier = coder.decodeString("identifier");
  name = coder.decodeString("name");
  icon = coder.decodeString("icon");
  type = coder.decodeString("type");
  values = coder.decodeObjectsOfClass<VDSearchFilterValue>("values");
  position = coder.decodeObjectOfClass<VDSearchFilterPosition>("position");
  if (!position) position = std::make_shared<VDSearchFilterPosition>();
  valueSelected = coder.decodeObjectOfClass<VDSearchFilterValue>("valueSelected");
  sort = coder.decodeBool("sort");
  modifiedId = coder.decodeBool("modifiedId");
  return true;
}
