#include "VDSearch/Services/VDSearchCriteria.h"

#include <algorithm>
#include <charconv>

#include "VDSearch/Model/VDSearchResults.h"

VD_REGISTER_CLASS(VDSearchCriteria, platform::Object);

VDSearchOrderedParams::VDSearchOrderedParams(std::initializer_list<std::pair<std::string, std::string>> entries) {
  for (const auto& [key, value] : entries) setValueForKey(value, key);
}

std::optional<std::string> VDSearchOrderedParams::valueForKey(const std::string& key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return value;
  }
  return std::nullopt;
}

void VDSearchOrderedParams::setValueForKey(const std::optional<std::string>& value, const std::string& key) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == key; });
  if (!value) {
    if (found != entries_.end()) entries_.erase(found);
    return;
  }
  if (found != entries_.end()) {
    found->second = *value;
    return;
  }
  entries_.emplace_back(key, *value);
}

void VDSearchOrderedParams::addValueIfAbsent(const std::string& value, const std::string& key) {
  if (!valueForKey(key)) entries_.emplace_back(key, value);
}

int64_t VDSearchCriteria::integerFor(const VDSearchOrderedParams& params, const std::string& key) {
  auto text = params.valueForKey(key);
  int64_t number = 0;
  if (!text) return 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
  return error == std::errc() ? number : 0;
}

platform::Ref<VDSearchCriteria> VDSearchCriteria::initWithDictionary(const VDSearchOrderedParams& params) {
  auto criteria = std::make_shared<VDSearchCriteria>();
  criteria->queryParams_ = params;
  if (!params.valueForKey("limit")) criteria->setLimit(kDefaultLimit);
  return criteria;
}

platform::Ref<VDSearchCriteria> VDSearchCriteria::initWithSearchResults(const VDSearchResults& results) {
  auto criteria = std::make_shared<VDSearchCriteria>();
  criteria->setSearchQuery(results.searchQuery);
  criteria->setLimit(results.limit);
  criteria->setOffset(results.itemOffset);
  criteria->queryParams_.setValueForKey(results.sellerId, "seller_id");
  criteria->filters_ = results.filters;
  criteria->sort_ = results.sort;
  if (results.categoryBreadCrumb) {
    for (const auto& category : results.categoryBreadCrumb->appliedCategories) {
      if (category->identifier()) criteria->queryParams_.setValueForKey(category->valueId(), *category->identifier());
    }
  }
  return criteria;
}

void VDSearchCriteria::setSelectedFilters(const std::vector<platform::Ref<VDSearchFilter>>& filters) {
  filters_.clear();
  for (const auto& filter : filters) {
    if (filter && !filter->isSort()) filters_.push_back(filter);
  }
  setSortFromSelectedFilters(filters);
}

void VDSearchCriteria::setSortFromSelectedFilters(const std::vector<platform::Ref<VDSearchFilter>>& filters) {
  auto found =
      std::find_if(filters.begin(), filters.end(), [](const auto& filter) { return filter && filter->isSort(); });
  if (found == filters.end()) return;
  auto value = std::make_shared<VDSearchSortValue>();
  if ((*found)->valueSelected) value->identifier = (*found)->valueSelected->identifier;
  if (!sort_) sort_ = std::make_shared<VDSearchSort>();
  sort_->selectedSortValue = value;
}
