#pragma once
// The category breadcrumb of a search answer: the steps already applied and the categories that can narrow
// the search further.
//
//   "categories_breadcrumb": {
//     "applied_categories":   [{"id": "category", "name", "value_id", "value_name"}...],
//     "available_categories": [{"id", "name", "values": [{"id", "name"}...]}...]}
//
// Both lists exist (empty) when their key is missing; an available category without "values" has no values
// list. Main loop only.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

inline const std::string kVDSearchBreadCrumbCategoryId = "category";

class VDSearchBreadCrumbAppliedCategory : public platform::Object {
  VD_OBJECT(VDSearchBreadCrumbAppliedCategory)

 public:
  VDSearchBreadCrumbAppliedCategory() = default;
  static platform::Ref<VDSearchBreadCrumbAppliedCategory> initWithDictionary(platform::json::ObjectView dictionary);
  static platform::Ref<VDSearchBreadCrumbAppliedCategory> initWithIdentifierWithNameWithValueIdWithValueName(
      std::optional<std::string> identifier, std::optional<std::string> name, std::optional<std::string> valueId,
      std::optional<std::string> valueName);

  const std::optional<std::string>& identifier() const { return identifier_; }
  const std::optional<std::string>& name() const { return name_; }
  const std::optional<std::string>& valueId() const { return valueId_; }
  // A category step (exactly "category").
  bool isCategory() const { return identifier_ == kVDSearchBreadCrumbCategoryId; }

  std::optional<std::string> valueName;

 private:
  std::optional<std::string> identifier_;
  std::optional<std::string> name_;
  std::optional<std::string> valueId_;
};

class VDSearchBreadCrumbAvailableCategoryValue : public platform::Object {
  VD_OBJECT(VDSearchBreadCrumbAvailableCategoryValue)

 public:
  VDSearchBreadCrumbAvailableCategoryValue() = default;
  static platform::Ref<VDSearchBreadCrumbAvailableCategoryValue> initWithDictionary(
      platform::json::ObjectView dictionary);

  const std::optional<std::string>& identifier() const { return identifier_; }
  const std::optional<std::string>& name() const { return name_; }

 private:
  std::optional<std::string> identifier_;
  std::optional<std::string> name_;
};

class VDSearchBreadCrumbAvailableCategory : public platform::Object {
  VD_OBJECT(VDSearchBreadCrumbAvailableCategory)

 public:
  using Values = std::vector<platform::Ref<VDSearchBreadCrumbAvailableCategoryValue>>;

  VDSearchBreadCrumbAvailableCategory() = default;
  static platform::Ref<VDSearchBreadCrumbAvailableCategory> initWithDictionary(platform::json::ObjectView dictionary);

  const std::optional<std::string>& identifier() const { return identifier_; }
  const std::optional<std::string>& name() const { return name_; }
  // Nothing when the answer had no "values".
  const std::optional<Values>& values() const { return values_; }

 private:
  std::optional<std::string> identifier_;
  std::optional<std::string> name_;
  std::optional<Values> values_;
};

class VDSearchCategoriesBreadCrumb : public platform::Object {
  VD_OBJECT(VDSearchCategoriesBreadCrumb)

 public:
  VDSearchCategoriesBreadCrumb() = default;
  static platform::Ref<VDSearchCategoriesBreadCrumb> initWithDictionary(platform::json::ObjectView dictionary);

  std::vector<platform::Ref<VDSearchBreadCrumbAppliedCategory>> appliedCategories;
  std::vector<platform::Ref<VDSearchBreadCrumbAvailableCategory>> availableCategories;
};
