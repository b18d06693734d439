#include "Foundation/Archives/KeyedUnarchiver.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Archives/ArchiveFormat.h"
#include "Foundation/Archives/Coding.h"
#include "Foundation/Defaults/PropertyList.h"

namespace platform {

namespace fmt = archive_format;

namespace {

Error corrupt(const std::string& why) {
  return Error(kCocoaErrorDomain, CoderError::kReadCorrupt, "The archive couldn't be read: " + why + ".");
}

// A number of any kind as a real, or nothing.
std::optional<double> numberValue(const PropertyValue* value) {
  if (!value) return std::nullopt;
  if (const auto* i = value->get<int64_t>()) return static_cast<double>(*i);
  if (const auto* d = value->get<double>()) return *d;
  if (const auto* b = value->get<bool>()) return *b ? 1.0 : 0.0;
  return std::nullopt;
}

}  // namespace

Ref<Object> KeyedUnarchiver::unarchiveObject(std::string_view bytes, const std::vector<std::string>& allowedClasses,
                                             Error* error) {
  auto report = [&](Error e) -> Ref<Object> {
    if (error) *error = std::move(e);
    return nullptr;
  };
  auto parsed = parsePlist(bytes);
  if (!parsed.ok()) {
    Error e = corrupt("it is not a property list");
    e.underlying = std::make_shared<const Error>(parsed.error());
    return report(std::move(e));
  }
  const auto* top = parsed.value().get<PropertyValue::Dictionary>();
  const PropertyValue* archiver = top ? parsed.value().find(fmt::kArchiverKey) : nullptr;
  const PropertyValue* version = top ? parsed.value().find(fmt::kVersionKey) : nullptr;
  if (!archiver || !archiver->get<std::string>() || *archiver->get<std::string>() != fmt::kArchiverName) {
    return report(corrupt("it is not a keyed archive"));
  }
  if (!version || !version->get<int64_t>() || *version->get<int64_t>() != fmt::kVersion) {
    return report(corrupt("its version is not supported"));
  }
  const PropertyValue* root = parsed.value().find(fmt::kRootKey);
  if (!root) return report(Error(kCocoaErrorDomain, CoderError::kValueNotFound, "The archive has no root object."));

  KeyedUnarchiver unarchiver(allowedClasses);
  Ref<Object> object = unarchiver.objectFrom(*root, {});
  if (unarchiver.error_) return report(*unarchiver.error_);
  if (!object) return report(corrupt("its root object could not be read"));
  return object;
}

Ref<Object> KeyedUnarchiver::unarchiveFromFile(const files::Path& path, const std::vector<std::string>& allowedClasses,
                                               Error* error) {
  auto bytes = files::readFile(path);
  if (!bytes.ok()) {
    if (error) *error = bytes.error();
    return nullptr;
  }
  return unarchiveObject(bytes.value(), allowedClasses, error);
}

void KeyedUnarchiver::fail(const std::string& why) {
  if (!error_) error_ = corrupt(why);
}

void KeyedUnarchiver::failWithError(Error error) {
  if (!error_) error_ = std::move(error);
}

bool KeyedUnarchiver::isAllowed(const std::string& name, const std::vector<std::string>& alsoAllowed) const {
  return std::find(allowed_.begin(), allowed_.end(), name) != allowed_.end() ||
         std::find(alsoAllowed.begin(), alsoAllowed.end(), name) != alsoAllowed.end();
}

Ref<Object> KeyedUnarchiver::objectFrom(const PropertyValue& value, const std::vector<std::string>& alsoAllowed) {
  if (error_) return nullptr;
  if (!value.get<PropertyValue::Dictionary>()) return nullptr;  // not an object: a value of another type
  const PropertyValue* classValue = value.find(fmt::kClassKey);
  if (!classValue) return nullptr;
  const auto* name = classValue->get<std::string>();
  const PropertyValue* valuesValue = value.find(fmt::kValuesKey);
  const auto* values = valuesValue ? valuesValue->get<PropertyValue::Dictionary>() : nullptr;
  if (!name || !values) {
    fail("an object has no class name or no values");
    return nullptr;
  }
  if (!isAllowed(*name, alsoAllowed)) {
    fail("it holds an object of class " + *name + ", which is not allowed here");
    return nullptr;
  }
  if (depth_ >= fmt::kMaxDepth) {
    fail("objects nest deeper than " + std::to_string(fmt::kMaxDepth) + " levels");
    return nullptr;
  }
  Ref<Object> object = Class::create(*name);
  auto* coding = dynamic_cast<Coding*>(object.get());
  if (!coding) {
    fail("class " + *name + (object ? " does not support keyed archiving" : " is not known"));
    return nullptr;
  }
  const PropertyValue::Dictionary* outer = current_;
  current_ = values;
  ++depth_;
  bool accepted = coding->initWithCoder(*this);
  --depth_;
  current_ = outer;
  if (error_ || !accepted) return nullptr;
  return object;
}

const PropertyValue* KeyedUnarchiver::find(const std::string& key) const {
  if (!current_) return nullptr;
  auto it = current_->find(key);
  return it == current_->end() ? nullptr : &it->second;
}

bool KeyedUnarchiver::containsValueForKey(const std::string& key) const { return find(key) != nullptr; }

std::optional<std::string> KeyedUnarchiver::decodeString(const std::string& key) const {
  const PropertyValue* value = find(key);
  const auto* text = value ? value->get<std::string>() : nullptr;
  if (!text) return std::nullopt;
  return *text;
}

int64_t KeyedUnarchiver::decodeInt64(const std::string& key) const {
  const PropertyValue* value = find(key);
  if (value) {
    if (const auto* i = value->get<int64_t>()) return *i;
  }
  auto number = numberValue(value);
  // Reals outside the integer range (and NaN) read as zero rather than overflowing.
  if (!number || !std::isfinite(*number) || *number >= 9.2233720368547758e18 || *number < -9.2233720368547758e18) {
    return 0;
  }
  return static_cast<int64_t>(*number);
}

double KeyedUnarchiver::decodeDouble(const std::string& key) const { return numberValue(find(key)).value_or(0.0); }

bool KeyedUnarchiver::decodeBool(const std::string& key) const {
  const PropertyValue* value = find(key);
  if (value) {
    if (const auto* b = value->get<bool>()) return *b;
    if (const auto* i = value->get<int64_t>()) return *i != 0;
  }
  return numberValue(value).value_or(0.0) != 0.0;
}

std::optional<Date> KeyedUnarchiver::decodeDate(const std::string& key) const {
  const PropertyValue* value = find(key);
  const auto* date = value ? value->get<Date>() : nullptr;
  if (!date) return std::nullopt;
  return *date;
}

std::optional<std::string> KeyedUnarchiver::decodeData(const std::string& key) const {
  const PropertyValue* value = find(key);
  const auto* data = value ? value->get<PropertyValue::Data>() : nullptr;
  if (!data) return std::nullopt;
  return data->bytes;
}

std::optional<PropertyValue::Dictionary> KeyedUnarchiver::decodeDictionary(const std::string& key) const {
  const PropertyValue* value = find(key);
  const auto* dict = value ? value->get<PropertyValue::Dictionary>() : nullptr;
  if (!dict) return std::nullopt;
  return *dict;
}

std::optional<PropertyValue> KeyedUnarchiver::decodeValue(const std::string& key) const {
  const PropertyValue* value = find(key);
  if (!value) return std::nullopt;
  return *value;
}

Ref<Object> KeyedUnarchiver::decodeObject(const std::string& key) { return decodeObject(key, {}); }

Ref<Object> KeyedUnarchiver::decodeObject(const std::string& key, const std::vector<std::string>& alsoAllowed) {
  const PropertyValue* value = find(key);
  return value ? objectFrom(*value, alsoAllowed) : nullptr;
}

std::vector<Ref<Object>> KeyedUnarchiver::decodeObjects(const std::string& key) { return decodeObjects(key, {}); }

std::vector<Ref<Object>> KeyedUnarchiver::decodeObjects(const std::string& key,
                                                        const std::vector<std::string>& alsoAllowed) {
  std::vector<Ref<Object>> out;
  const PropertyValue* value = find(key);
  const auto* array = value ? value->get<PropertyValue::Array>() : nullptr;
  if (!array) return out;
  for (const auto& item : *array) {
    if (auto object = objectFrom(item, alsoAllowed)) out.push_back(std::move(object));
    if (error_) return {};
  }
  return out;
}

std::map<std::string, Ref<Object>> KeyedUnarchiver::decodeObjectDictionary(const std::string& key) {
  std::map<std::string, Ref<Object>> out;
  const PropertyValue* value = find(key);
  const auto* dict = value ? value->get<PropertyValue::Dictionary>() : nullptr;
  if (!dict) return out;
  for (const auto& [name, item] : *dict) {
    if (auto object = objectFrom(item, {})) out.emplace(name, std::move(object));
    if (error_) return {};
  }
  return out;
}

}  // namespace platform
