#pragma once
// What the next search asks for: the query parameters in order, the image widths that become the
// "X-Search-Info" header, the applied filters and the sort.
//
//   auto criteria = VDSearchCriteria::initWithDictionary({{"q", "tv"}});   // q=tv&limit=10
//   criteria->setOffset(10);
//
// The query parameters keep the order in which keys were first added; setting a present key replaces its
// value in place; setting no value removes the key, and a removed key set again goes to the end. The typed
// accessors read and write one entry each ("limit" and "offset" read 0 when absent; "adult_content" is
// "yes"/"no"). Main loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Objects/Object.h"
#include "VDSearch/Model/VDSearchFilter.h"
#include "VDSearch/Model/VDSearchSort.h"

class VDSearchResults;

// Parameter name → value, in the order of first insertion.
class VDSearchOrderedParams {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  VDSearchOrderedParams() = default;
  VDSearchOrderedParams(std::initializer_list<std::pair<std::string, std::string>> entries);

  std::optional<std::string> valueForKey(const std::string& key) const;
  // Replaces in place, appends a new key, or (with nothing) removes the key.
  void setValueForKey(const std::optional<std::string>& value, const std::string& key);
  // Adds the key only when it is not there yet.
  void addValueIfAbsent(const std::string& value, const std::string& key);
  const Entries& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

 private:
  Entries entries_;
};

class VDSearchCriteria : public platform::Object {
  VD_OBJECT(VDSearchCriteria)

 public:
  static constexpr int64_t kDefaultLimit = 10;

  VDSearchCriteria() = default;
  // Exactly the given parameters, in order, with "limit" 10 added when missing.
  static platform::Ref<VDSearchCriteria> initWithDictionary(const VDSearchOrderedParams& params);
  // The next request after an answer: its query, limit, offset, seller, filters, sort, and one parameter per
  // applied breadcrumb category.
  static platform::Ref<VDSearchCriteria> initWithSearchResults(const VDSearchResults& results);

  // The filters that are not sort filters; the sort from the first sort filter.
  void setSelectedFilters(const std::vector<platform::Ref<VDSearchFilter>>& filters);
  void setSortFromSelectedFilters(const std::vector<platform::Ref<VDSearchFilter>>& filters);

  VDSearchOrderedParams& queryParams() { return queryParams_; }
  const VDSearchOrderedParams& queryParams() const { return queryParams_; }
  VDSearchOrderedParams& additionalHeaders() { return additionalHeaders_; }
  const VDSearchOrderedParams& additionalHeaders() const { return additionalHeaders_; }
  const std::vector<platform::Ref<VDSearchFilter>>& filters() const { return filters_; }
  void setFilters(std::vector<platform::Ref<VDSearchFilter>> filters) { filters_ = std::move(filters); }
  const platform::Ref<VDSearchSort>& sort() const { return sort_; }
  void setSort(platform::Ref<VDSearchSort> sort) { sort_ = std::move(sort); }

  std::optional<std::string> searchQuery() const { return queryParams_.valueForKey("q"); }
  void setSearchQuery(const std::optional<std::string>& query) { queryParams_.setValueForKey(query, "q"); }
  std::optional<std::string> sellerId() const { return queryParams_.valueForKey("seller_id"); }
  std::optional<std::string> officialStore() const { return queryParams_.valueForKey("official_store"); }
  void setOfficialStore(const std::optional<std::string>& store) {
    queryParams_.setValueForKey(store, "official_store");
  }
  int64_t limit() const { return integerFor(queryParams_, "limit"); }
  void setLimit(int64_t limit) { queryParams_.setValueForKey(std::to_string(limit), "limit"); }
  int64_t offset() const { return integerFor(queryParams_, "offset"); }
  void setOffset(int64_t offset) { queryParams_.setValueForKey(std::to_string(offset), "offset"); }
  bool showAdultContent() const { return queryParams_.valueForKey("adult_content") == "yes"; }
  void setShowAdultContent(bool show) { queryParams_.setValueForKey(show ? "yes" : "no", "adult_content"); }
  int64_t imageListWidth() const { return integerFor(additionalHeaders_, "list_width"); }
  void setImageListWidth(int64_t width) { additionalHeaders_.setValueForKey(std::to_string(width), "list_width"); }
  int64_t imageMosaicWidth() const { return integerFor(additionalHeaders_, "mosaic_width"); }
  void setImageMosaicWidth(int64_t width) { additionalHeaders_.setValueForKey(std::to_string(width), "mosaic_width"); }
  int64_t imageGalleryWidth() const { return integerFor(additionalHeaders_, "gallery_width"); }
  void setImageGalleryWidth(int64_t width) {
    additionalHeaders_.setValueForKey(std::to_string(width), "gallery_width");
  }

 private:
  static int64_t integerFor(const VDSearchOrderedParams& params, const std::string& key);

  VDSearchOrderedParams queryParams_;
  VDSearchOrderedParams additionalHeaders_;
  std::vector<platform::Ref<VDSearchFilter>> filters_;
  platform::Ref<VDSearchSort> sort_;
};
