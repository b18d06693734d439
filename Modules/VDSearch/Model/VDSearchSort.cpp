#include "VDSearch/Model/VDSearchSort.h"

#include "VDCommons/Extensions/VDDictionaryExtensions.h"

VD_REGISTER_CLASS(VDSearchSortValue, platform::Object);
VD_REGISTER_CLASS(VDSearchSort, platform::Object);

platform::Ref<VDSearchSortValue> VDSearchSortValue::initWithDictionary(platform::json::ObjectView dictionary) {
  auto value = std::make_shared<VDSearchSortValue>();
  value->identifier = vd_stringForKey(dictionary, "id");
  value->name = vd_stringForKey(dictionary, "name");
  return value;
}
