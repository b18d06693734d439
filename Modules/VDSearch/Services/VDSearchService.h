#pragma once
// One search: a GET of "/sites/<site>/search" on the API host, for the site that VDSearchSiteManager holds
// when the service is made.
//
//   auto service = std::make_shared<VDSearchService>();
//   service->setDelegate(screen);
//   service->setSearchCriteria(*criteria);
//   service->start();            // or VDRestClientServiceManager::sharedInstance()->enqueueService(service)
//   ...
//   service->invalidate();       // gives the request up: no delegate call follows
//
// The query string holds the criteria's own parameters in their order, then (where the criteria did not
// already hold them) each applied filter's id with its selected value, "sort", "zipcode" (the core shipping
// destination's zip code), "retailer" = "secondary", "advertoOn" = "true" and "adult_content" = "yes"/"no"
// from the core adult-content switch, which always wins. The criteria's image widths become one header,
// "X-Search-Info: list_width=…&mosaic_width=…&gallery_width=…"; without widths no such header is sent.
//
// Exactly one delegate call follows start(), on the main loop: didEndWithSearchResults with the parsed answer,
// didFailWithError for a failed request or an answer whose body is not a JSON object (code -1017), or
// searchServiceDidCancel for a cancelled one.

#include <optional>

#include "Foundation/Json/Json.h"
#include "VDNetworking/Service/VDRestClientService.h"
#include "VDSearch/Model/VDSearchResults.h"
#include "VDSearch/Services/VDSearchCriteria.h"

class VDSearchService;

class VDSearchServiceDelegate {
 public:
  virtual ~VDSearchServiceDelegate() = default;
  virtual void searchServiceDidEndWithSearchResults(const platform::Ref<VDSearchService>& service,
                                                    const platform::Ref<VDSearchResults>& results) = 0;
  virtual void searchServiceDidFailWithError(const platform::Ref<VDSearchService>& service,
                                             const VDNetworkingOperationError& error) = 0;
  virtual void searchServiceDidCancel() {}
};

class VDSearchService : public VDRestClientService {
  VD_OBJECT(VDSearchService)

 public:
  VDSearchService();

  // The search API's scheme and host (a setting: the API host of VDNetworkingEnvironment).
  static std::string kBaseURL();
  // A search answer's top-level object as records; nothing when the value is not an object.
  static platform::Ref<VDSearchResults> searchResultsFromJSON(const platform::json::Value& answer);

  void setSearchCriteria(const VDSearchCriteria& criteria);
  std::shared_ptr<VDSearchServiceDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<VDSearchServiceDelegate>& delegate) { delegate_ = delegate; }

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  std::weak_ptr<VDSearchServiceDelegate> delegate_;
};
