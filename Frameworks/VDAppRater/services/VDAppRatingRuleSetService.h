#pragma once
// Downloads the rating rule set of one version:
//
//   GET <mobile API base>/review_rules?version=<V>&platform=ios      (no other parameter, body or header)
//
//   auto service = std::make_shared<VDAppRatingRuleSetService>();
//   service->makeCallWithForVersionWithSuccessBlockFailBlock(7, onRuleSet, onError);
//
// The answer is the rule-set document itself. It is taken only from a 2xx answer whose body is a JSON object
// with a "version" at least the one asked; anything else fails with domain "rating_rules": code 400 and
// "message" "not a dictionary" for a body that is not a JSON object, the HTTP status for an error status, and
// 409 "older version" for a rule set below the version asked. A transport failure reaches the failure block
// unchanged.
//
// Exactly one block runs per call, once, on the main loop; none runs after invalidate() or after a newer call
// on the same service. The request holds the service weakly: a service that is gone gets nothing.
// Main loop only.

#include <cstdint>
#include <functional>

#include "Foundation/Errors/Error.h"
#include "Foundation/Http/HttpClient.h"
#include "VDAppRater/model/rules/VDAppRatingRuleSet.h"

inline const std::string kVDAppRatingRulesErrorDomain = "rating_rules";

class VDAppRatingRuleSetService : public platform::Object {
  VD_OBJECT(VDAppRatingRuleSetService)

 public:
  using SuccessBlock = std::function<void(const platform::Ref<VDAppRatingRuleSetService>& service,
                                          const platform::Ref<VDAppRatingRuleSet>& ruleSet)>;
  using FailureBlock =
      std::function<void(const platform::Ref<VDAppRatingRuleSetService>& service, const platform::Error& error)>;

  // "<base>/review_rules?version=<V>&platform=ios"
  static std::string urlForVersion(int64_t version);

  platform::Ref<platform::HttpTask> makeCallWithForVersionWithSuccessBlockFailBlock(int64_t version,
                                                                                    SuccessBlock success,
                                                                                    FailureBlock failure);
  void didLoadResponse(const platform::HttpResponse& response);
  void didFailWithError(const platform::Error& error);
  // Stops the request in flight; none of its blocks runs.
  void invalidate();

  void setSuccessBlock(SuccessBlock block) { successBlock_ = std::move(block); }
  void setFailureBlock(FailureBlock block) { failureBlock_ = std::move(block); }
  const platform::Ref<platform::HttpTask>& dataTask() const { return dataTask_; }

 private:
  void fail(const platform::Error& error);
  void clear();

  platform::Ref<platform::HttpTask> dataTask_;
  SuccessBlock successBlock_;
  FailureBlock failureBlock_;
  int64_t version_ = 0;
  uint64_t generation_ = 0;
};
