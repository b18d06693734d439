#include "Foundation/Archives/KeyedArchiver.h"

#include "Foundation/Archives/ArchiveFormat.h"
#include "Foundation/Defaults/PropertyList.h"

namespace platform {

namespace fmt = archive_format;

void KeyedArchiver::fail(const std::string& why) {
  if (!error_) error_ = Error(kCocoaErrorDomain, CocoaError::kFileWriteUnknown, "Cannot archive: " + why);
}

std::optional<PropertyValue> KeyedArchiver::encodeNested(const Ref<Object>& object) {
  if (!object || error_) return std::nullopt;
  const auto* coding = dynamic_cast<const Coding*>(object.get());
  const std::string& name = object->className();
  if (!coding) {
    fail(name + " does not support keyed archiving");
    return std::nullopt;
  }
  const Class* cls = Class::named(name);
  if (!cls || !cls->factory) {
    fail("class " + name + " is not registered, so it could not be read back");
    return std::nullopt;
  }
  if (depth_ >= fmt::kMaxDepth) {
    fail("objects nest deeper than " + std::to_string(fmt::kMaxDepth) + " levels");
    return std::nullopt;
  }
  PropertyValue::Dictionary values;
  PropertyValue::Dictionary* outer = current_;
  current_ = &values;
  ++depth_;
  coding->encodeWithCoder(*this);
  --depth_;
  current_ = outer;
  if (error_) return std::nullopt;
  return PropertyValue(PropertyValue::Dictionary{{fmt::kClassKey, name}, {fmt::kValuesKey, std::move(values)}});
}

void KeyedArchiver::encodeValue(const std::string& key, const PropertyValue& value) {
  if (!current_) return;
  if (value.isNull()) {
    current_->erase(key);
  } else {
    (*current_)[key] = value.withoutNulls();
  }
}

void KeyedArchiver::encodeString(const std::string& key, const std::string& value) { encodeValue(key, value); }
void KeyedArchiver::encodeInt64(const std::string& key, int64_t value) { encodeValue(key, value); }
void KeyedArchiver::encodeDouble(const std::string& key, double value) { encodeValue(key, value); }
void KeyedArchiver::encodeBool(const std::string& key, bool value) { encodeValue(key, value); }
void KeyedArchiver::encodeDate(const std::string& key, Date value) { encodeValue(key, value); }
void KeyedArchiver::encodeData(const std::string& key, std::string_view bytes) {
  encodeValue(key, PropertyValue::Data{std::string(bytes)});
}
void KeyedArchiver::encodeDictionary(const std::string& key, const PropertyValue::Dictionary& value) {
  encodeValue(key, value);
}

void KeyedArchiver::encodeObject(const std::string& key, const Ref<Object>& object) {
  if (!current_) return;
  if (!object) {
    current_->erase(key);
    return;
  }
  if (auto encoded = encodeNested(object)) (*current_)[key] = std::move(*encoded);
}

void KeyedArchiver::encodeObjects(const std::string& key, const std::vector<Ref<Object>>& objects) {
  if (!current_) return;
  PropertyValue::Array array;
  array.reserve(objects.size());
  for (const auto& object : objects) {
    if (!object) continue;
    auto encoded = encodeNested(object);
    if (!encoded) return;
    array.push_back(std::move(*encoded));
  }
  (*current_)[key] = std::move(array);
}

void KeyedArchiver::encodeObjectDictionary(const std::string& key, const std::map<std::string, Ref<Object>>& objects) {
  if (!current_) return;
  PropertyValue::Dictionary dict;
  for (const auto& [name, object] : objects) {
    if (!object) continue;
    auto encoded = encodeNested(object);
    if (!encoded) return;
    dict.emplace(name, std::move(*encoded));
  }
  (*current_)[key] = std::move(dict);
}

Result<std::string> KeyedArchiver::archivedData(const Ref<Object>& root) {
  if (!root) return Error(kCocoaErrorDomain, CocoaError::kFileWriteUnknown, "Cannot archive: no root object");
  KeyedArchiver archiver;
  auto encoded = archiver.encodeNested(root);
  if (archiver.error_) return *archiver.error_;
  PropertyValue::Dictionary top{
      {fmt::kArchiverKey, fmt::kArchiverName}, {fmt::kVersionKey, fmt::kVersion}, {fmt::kRootKey, std::move(*encoded)}};
  return toBinaryPlist(PropertyValue(std::move(top)));
}

Status KeyedArchiver::archiveToFile(const files::Path& path, const Ref<Object>& root) {
  auto bytes = archivedData(root);
  if (!bytes.ok()) return bytes.error();
  return files::writeAtomically(path, bytes.value());
}

}  // namespace platform
