#include "VDSearch/Services/VDSearchService.h"

#include "Foundation/Errors/Error.h"
#include "Foundation/Errors/Log.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDNetworking/Environment/VDNetworkingEnvironment.h"
#include "VDNetworking/Operations/VDNetworkingConfigurationDataJSON.h"
#include "VDNetworking/Operations/VDNetworkingOperationResponse.h"
#include "VDSearch/Commons/VDSearchSiteManager.h"
#include "VDSearch/Model/VDSearchRecordReading.h"

VD_REGISTER_CLASS(VDSearchService, VDRestClientService);

namespace {

const std::string kLogCategory = "VDSearch";
const std::string kSearchInfoHeader = "X-Search-Info";

std::string searchInfoHeader(const VDSearchOrderedParams& widths) {
  std::string text;
  for (const auto& [key, value] : widths.entries()) {
    if (!text.empty()) text += "&";
    text += platform::percentEncode(key, platform::Allowed::QueryName) + "=" + value;
  }
  return text;
}

// The criteria's parameters, then the filters, sort, destination and fixed parameters where still absent.
VDSearchOrderedParams queryParamsFor(const VDSearchCriteria& criteria) {
  VDSearchOrderedParams params = criteria.queryParams();
  for (const auto& filter : criteria.filters()) {
    if (filter->identifier && filter->valueSelected && filter->valueSelected->identifier) {
      params.addValueIfAbsent(*filter->valueSelected->identifier, *filter->identifier);
    }
  }
  if (criteria.sort() && criteria.sort()->selectedSortValue && criteria.sort()->selectedSortValue->identifier) {
    params.addValueIfAbsent(*criteria.sort()->selectedSortValue->identifier, "sort");
  }
  auto core = VDCoreUserDefaults::coreUserDefaults();
  if (auto destination = core->shippingDestination(); destination && destination->zipCode()) {
    params.addValueIfAbsent(*destination->zipCode(), "zipcode");
  }
  params.addValueIfAbsent("secondary", "retailer");
  params.addValueIfAbsent("true", "advertoOn");
  // The user's switch decides, also over a criteria that asked otherwise.
  params.setValueForKey(core->adultContentEnabled() ? "yes" : "no", "adult_content");
  return params;
}

// The applied filter's selected value: the ids and names of its values joined by ",".
void setAppliedFilterValue(VDSearchFilter& filter) {
  std::string ids;
  std::string names;
  bool any = false;
  for (const auto& value : filter.values) {
    if (!value->identifier) continue;
    ids += (any ? "," : "") + *value->identifier;
    names += (any ? "," : "") + value->name.value_or("");
    any = true;
  }
  if (any) filter.valueSelected = VDSearchFilterValue::initWithIdentifierNameAndResultCountAndRGB(ids, names, 0, {});
}

std::vector<platform::Ref<VDSearchFilter>> filtersFor(platform::json::ObjectView answer, std::string_view key) {
  return vdsearch::recordsForKey(
      answer, key, [](const platform::json::Object& object) { return VDSearchFilter::initWithDictionary(object); });
}

std::vector<platform::Ref<VDSearchItem>> itemsFor(platform::json::ObjectView answer, std::string_view key) {
  return vdsearch::recordsForKey(
      answer, key, [](const platform::json::Object& object) { return VDSearchItem::initWithDictionary(object); });
}

platform::Ref<VDSearchSort> sortFor(platform::json::ObjectView answer) {
  auto sort = std::make_shared<VDSearchSort>();
  if (const auto* selected = vd_dictionaryForKey(answer, "sort")) {
    sort->selectedSortValue = VDSearchSortValue::initWithDictionary(*selected);
    sort->sortValues.push_back(sort->selectedSortValue);
  }
  auto available = vdsearch::recordsForKey(answer, "available_sorts", [](const platform::json::Object& object) {
    return VDSearchSortValue::initWithDictionary(object);
  });
  sort->sortValues.insert(sort->sortValues.end(), available.begin(), available.end());
  return sort;
}

void readPaging(platform::json::ObjectView answer, VDSearchResults& results) {
  const auto* paging = vd_dictionaryForKey(answer, "paging");
  results.itemTotalResults = vd_integerForKey(paging, "total").value_or(0);
  results.itemOffset = vd_integerForKey(paging, "offset").value_or(0);
  results.limit = vd_integerForKey(paging, "limit").value_or(0);
}

}  // namespace

std::string VDSearchService::kBaseURL() { return VDNetworkingEnvironment::baseURLString(VDApiHost::Api); }

VDSearchService::VDSearchService() {
  auto siteId = VDSearchSiteManager::sharedSiteManagerInstance()->currentSiteId().value_or("");
  auto config = std::make_shared<VDNetworkingConfigurationDataJSON>();
  config->setHttpMethod(VDNetworkingHttpMethodGET);
  config->setBaseURLString(kBaseURL());
  config->setPath("/sites/" + platform::percentEncode(siteId, platform::Allowed::PathSegment) + "/search");
  setConfig(config);
}

void VDSearchService::setSearchCriteria(const VDSearchCriteria& criteria) {
  if (!criteria.additionalHeaders().empty()) {
    config()->setAditionalHeaders({{kSearchInfoHeader, searchInfoHeader(criteria.additionalHeaders())}});
  }
  boost::json::object query;
  const auto params = queryParamsFor(criteria);
  for (const auto& [key, value] : params.entries()) query[key] = value;
  platform::log::debug(kLogCategory, ">>> queryParams=" + platform::json::stringify(query));
  config()->setQueryParams(std::move(query));
}

platform::Ref<VDSearchResults> VDSearchService::searchResultsFromJSON(const platform::json::Value& value) {
  const auto* answer = value.if_object();
  if (!answer) return nullptr;
  auto results = std::make_shared<VDSearchResults>();
  results->currency = vdsearch::recordForKey<VDSearchCurrency>(*answer, "currency");
  results->availableCurrency = vdsearch::recordForKey<VDSearchAvailableCurrency>(*answer, "available_currencies");
  results->siteId = vd_stringForKey(*answer, "site_id");
  if (const auto* seller = vd_dictionaryForKey(*answer, "seller")) results->sellerId = vd_stringForKey(*seller, "id");
  readPaging(*answer, *results);
  results->searchQuery = vd_stringForKey(*answer, "query");
  results->sort = sortFor(*answer);
  results->categoryBreadCrumb = vdsearch::recordForKey<VDSearchCategoriesBreadCrumb>(*answer, "categories_breadcrumb");
  results->filters = filtersFor(*answer, "filters");
  for (const auto& filter : results->filters) setAppliedFilterValue(*filter);
  results->availableFilters = filtersFor(*answer, "available_filters");
  results->definitionFilters = filtersFor(*answer, "definition_filters");
  results->items = itemsFor(*answer, "results");
  for (auto& pad : itemsFor(*answer, "pads")) {
    pad->isPad = true;
    results->items.push_back(std::move(pad));
  }
  results->itemsBillboard = itemsFor(*answer, "billboard_results");
  results->renderOptions = vdsearch::recordForKey<VDSearchRenderOptions>(*answer, "render_options");
  return results;
}

void VDSearchService::parseWithVDResponseWithCompletionBlock(
    const platform::Ref<VDNetworkingOperationResponse>& response, VDRestClientServiceCompletionBlock completion) {
  platform::Ref<VDSearchResults> results;
  if (auto body = response ? response->responseData() : std::nullopt) {
    if (auto json = platform::json::parse(*body)) results = searchResultsFromJSON(*json);
  }
  if (!completion) return;
  // An answer that is not a JSON object travels as an empty result and fails in the next hook.
  completion(results ? std::any(results) : std::any());
}

void VDSearchService::onServiceSuccessParseFinished(const std::any& result) {
  auto delegate = delegate_.lock();
  if (!delegate) return;
  const auto* results = std::any_cast<platform::Ref<VDSearchResults>>(&result);
  if (!results || !*results) {
    delegate->searchServiceDidFailWithError(
        self<VDSearchService>(),
        vdnetworking::makeError(platform::URLError::kCannotParseResponse, "The search answer is not a JSON object."));
    return;
  }
  delegate->searchServiceDidEndWithSearchResults(self<VDSearchService>(), *results);
}

void VDSearchService::onServiceFinishWithError(const VDNetworkingOperationError& error) {
  if (auto delegate = delegate_.lock()) delegate->searchServiceDidFailWithError(self<VDSearchService>(), error);
}

void VDSearchService::onServiceCanceled(const VDNetworkingOperationError&) {
  if (auto delegate = delegate_.lock()) delegate->searchServiceDidCancel();
}
