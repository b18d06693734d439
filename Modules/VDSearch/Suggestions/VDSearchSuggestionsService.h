#pragma once
// One autosuggest request: GET "/sites/<site>/autosuggest?q=<text>&api_version=2&showFilters=true" on the
// autosuggest host, for the core site at the time the service is made.
//
//   auto service = std::make_shared<VDSearchSuggestionsService>();
//   service->setDelegate(screen);
//   service->setSearchQuery("sam");
//   service->start();          // a new service for every change of the text; invalidate() the old one
//
// Exactly one delegate call follows, on the main loop: didEndWithSuggestions (also for a body that is not JSON
// or has no "suggested_queries": no suggestions), or didFailWithError for a failure and for a cancellation.
// The delegate is held weakly.

#include <memory>
#include <optional>
#include <string>

#include "VDNetworking/Service/VDRestClientService.h"
#include "VDSearch/Suggestions/VDSearchSuggestionsModels.h"

class VDSearchSuggestionsService;

class VDSearchSuggestionsServiceDelegate {
 public:
  virtual ~VDSearchSuggestionsServiceDelegate() = default;
  virtual void suggestionsServiceDidEndWithSuggestions(
      const platform::Ref<VDSearchSuggestionsService>& service,
      const platform::Ref<VDSearchSuggestionsServiceResults>& suggestions) = 0;
  virtual void suggestionsServiceDidFailWithError(const platform::Ref<VDSearchSuggestionsService>& service,
                                                  const VDNetworkingOperationError& error) = 0;
};

class VDSearchSuggestionsService : public VDRestClientService {
  VD_OBJECT(VDSearchSuggestionsService)

 public:
  VDSearchSuggestionsService();

  // The autosuggest service's scheme and host (a setting: the API host of VDNetworkingEnvironment).
  static std::string kSuggestionsURL();
  // The body read as JSON; nothing when it is not JSON.
  static std::optional<platform::json::Value> jsonSerializedFromNetworkingOperationResponse(
      const platform::Ref<VDNetworkingOperationResponse>& response);
  static platform::Ref<VDSearchSuggestionsServiceResults> suggestionsFromJSON(const platform::json::Value* answer);

  void setSearchQuery(const std::string& text);
  std::shared_ptr<VDSearchSuggestionsServiceDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<VDSearchSuggestionsServiceDelegate>& delegate) { delegate_ = delegate; }

  void parseWithVDResponseWithCompletionBlock(const platform::Ref<VDNetworkingOperationResponse>& response,
                                              VDRestClientServiceCompletionBlock completion) override;
  void onServiceSuccessParseFinished(const std::any& result) override;
  void onServiceFinishWithError(const VDNetworkingOperationError& error) override;
  void onServiceCanceled(const VDNetworkingOperationError& error) override;

 private:
  std::weak_ptr<VDSearchSuggestionsServiceDelegate> delegate_;
};
