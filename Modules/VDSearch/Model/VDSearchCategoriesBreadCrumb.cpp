#include "VDSearch/Model/VDSearchCategoriesBreadCrumb.h"

#include "VDSearch/Model/VDSearchRecordReading.h"

VD_REGISTER_CLASS(VDSearchBreadCrumbAppliedCategory, platform::Object);
VD_REGISTER_CLASS(VDSearchBreadCrumbAvailableCategoryValue, platform::Object);
VD_REGISTER_CLASS(VDSearchBreadCrumbAvailableCategory, platform::Object);
VD_REGISTER_CLASS(VDSearchCategoriesBreadCrumb, platform::Object);

platform::Ref<VDSearchBreadCrumbAppliedCategory> VDSearchBreadCrumbAppliedCategory::initWithDictionary(
    platform::json::ObjectView dictionary) {
  return initWithIdentifierWithNameWithValueIdWithValueName(
      vd_stringForKey(dictionary, "id"), vd_stringForKey(dictionary, "name"), vd_stringForKey(dictionary, "value_id"),
      vd_stringForKey(dictionary, "value_name"));
}

platform::Ref<VDSearchBreadCrumbAppliedCategory>
VDSearchBreadCrumbAppliedCategory::initWithIdentifierWithNameWithValueIdWithValueName(
    std::optional<std::string> identifier, std::optional<std::string> name, std::optional<std::string> valueId,
    std::optional<std::string> valueName) {
  auto step = std::make_shared<VDSearchBreadCrumbAppliedCategory>();
  step->identifier_ = std::move(identifier);
  step->name_ = std::move(name);
  step->valueId_ = std::move(valueId);
  step->valueName = std::move(valueName);
  return step;
}

platform::Ref<VDSearchBreadCrumbAvailableCategoryValue> VDSearchBreadCrumbAvailableCategoryValue::initWithDictionary(
    platform::json::ObjectView dictionary) {
  auto value = std::make_shared<VDSearchBreadCrumbAvailableCategoryValue>();
  value->identifier_ = vd_stringForKey(dictionary, "id");
  value->name_ = vd_stringForKey(dictionary, "name");
  return value;
}

platform::Ref<VDSearchBreadCrumbAvailableCategory> VDSearchBreadCrumbAvailableCategory::initWithDictionary(
    platform::json::ObjectView dictionary) {
  auto category = std::make_shared<VDSearchBreadCrumbAvailableCategory>();
  category->identifier_ = vd_stringForKey(dictionary, "id");
  category->name_ = vd_stringForKey(dictionary, "name");
  if (vd_arrayForKey(dictionary, "values")) {
    category->values_ = vdsearch::recordsForKey(dictionary, "values", [](const platform::json::Object& object) {
      return VDSearchBreadCrumbAvailableCategoryValue::initWithDictionary(object);
    });
  }
  return category;
}

platform::Ref<VDSearchCategoriesBreadCrumb> VDSearchCategoriesBreadCrumb::initWithDictionary(
    platform::json::ObjectView dictionary) {
  auto breadCrumb = std::make_shared<VDSearchCategoriesBreadCrumb>();
  breadCrumb->appliedCategories =
      vdsearch::recordsForKey(dictionary, "applied_categories", [](const platform::json::Object& object) {
        return VDSearchBreadCrumbAppliedCategory::initWithDictionary(object);
      });
  breadCrumb->availableCategories =
      vdsearch::recordsForKey(dictionary, "available_categories", [](const platform::json::Object& object) {
        return VDSearchBreadCrumbAvailableCategory::initWithDictionary(object);
      });
  return breadCrumb;
}
