#include "Vendaro/Routing/VDRouterFactory.h"

#include <map>

#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "Vendaro/Placeholders/Routing/VDNeighbourRouters.h"
#include "Vendaro/Routing/VDDeepLinkingRouters.h"
#include "Vendaro/Utilities/VDJSONAndURL.h"

VD_REGISTER_CLASS(VDRouterFactory, Object);

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

template <class T>
platform::Ref<T> make(const std::optional<platform::json::Object>& dictionary) {
  auto router = std::make_shared<T>();
  router->initWithDictionary(dictionary);
  return router;
}

platform::json::Object withPopToRoot(platform::json::Object dictionary, bool pop) {
  dictionary[kVDDeepLinkRouterPopToRootKey] = pop;
  return dictionary;
}

}  // namespace

platform::Ref<VDRouterFactory> VDRouterFactory::sharedInstance() {
  static platform::SharedInstance<VDRouterFactory> instance("VDRouterFactory",
                                                            [] { return std::make_shared<VDRouterFactory>(); });
  return instance.get();
}

bool VDRouterFactory::canRouteForURL(const std::optional<platform::Url>& url) const {
  if (!url || url->scheme() != kVDDeepLinkScheme) return false;
  // The platform lower-cases schemes; the link must also be written in lower case to count as "kelto".
  if (url->absoluteString().compare(0, kVDDeepLinkScheme.size(), kVDDeepLinkScheme) != 0) return false;
  return VDCoreUserDefaults::coreUserDefaults()->siteId().has_value();
}

platform::Ref<VDLegacyRouter> VDRouterFactory::createRouterForDeepLinkingURL(const std::optional<platform::Url>& url) {
  platform::assertOnMainLoop();
  if (!canRouteForURL(url)) return nullptr;
  auto query = queryDictionary(*url);
  auto router = routerForHost(*url, query);
  if (router) router->addTrackPageInKeltodataWithDictionaryAndCompleteURL(query, url->absoluteString());
  return router;
}

platform::Ref<VDDeepLinkingRouter> VDRouterFactory::routerForHost(const platform::Url& url,
                                                                  const platform::json::Object& query) {
  const std::string host = url.host().value_or("");
  const platform::json::Object deeplink{{kVDDeepLinkRouterDeeplinkKey, url.absoluteString()}};
  const auto components = url.pathComponents();
  const std::string path = url.path();

  if (contains(host, "search")) {
    auto router = std::make_shared<VDSearchDeepLinkingRouter>();
    router->initWithDeeplink(url);
    return router;
  }
  if (contains(host, "mediations")) return make<VDMyAccountGenericDeeplinkRouter>(deeplink);
  if (contains(host, "account_info")) return make<VDMyAccountGenericDeeplinkRouter>(deeplink);
  if (contains(host, "buyer_questions")) return make<VDBuyerQuestionsDeepLinkingRouter>(deeplink);
  if (contains(host, "seller_questions")) return make<VDSellerQuestionsDeepLinkingRouter>(deeplink);
  if (contains(host, "item")) return make<VDVIPDeepLinkingRouter>(query);
  // The home module's history of visited items, which no screen links to: pushed on the home tab.
  if (host == "home" && path == "/navigation") {
    return make<VDHomeGenericDeepLinkingRouter>(withPopToRoot(deeplink, false));
  }
  if (contains(host, "home")) return make<VDHomeDeepLinkingRouter>(withPopToRoot(deeplink, true));
  if (contains(host, "cart")) return make<VDCartDeepLinkingRouter>(deeplink);
  if (contains(host, "checkout")) {
    if (components.empty()) return nullptr;
    platform::json::Object params;
    bool congrats = false;
    for (const auto& component : components) congrats = congrats || component == "congrats";
    if (congrats) {
      params["congrats"] = true;
    } else {
      params["itemId"] = components.back();
    }
    return make<VDCheckoutDeepLinkingRouter>(
        platform::json::Object{{kVDDeepLinkRouterQueryKey, query}, {kVDDeepLinkRouterParamsKey, params}});
  }
  if (contains(host, "sales")) return make<VDSalesDeepLinkingRouter>(deeplink);
  if (contains(host, "purchases")) return make<VDPurchasesDeepLinkingRouter>(deeplink);
  if (contains(host, "sitesec_enrollment")) return make<VDSiteSecurityEnrollmentNotificationRouter>(query);
  if (contains(host, "generic_landing")) return make<VDHomeGenericDeepLinkingRouter>(withPopToRoot(deeplink, false));
  if (host == "listings") {
    if ((components.size() == 2 && query.empty()) || (components.size() == 3 && components[2] == "relist")) {
      return make<VDNotificationListingsDetailRouter>(deeplink);
    }
    auto router = std::make_shared<VDListingsDetailDeepLinkingRouter>();
    if (!components.empty()) {
      router->initWithDictionaryAndPathComponents(query, components);
    } else {
      router->initWithURL(url);
    }
    return router;
  }
  if (contains(host, "reputation")) {
    return contains(path, "/me") ? make<VDReputationDeepLinkingRouter>(query) : nullptr;
  }
  if (contains(host, "help")) return make<VDMyAccountGenericDeeplinkRouter>(deeplink);
  if (contains(host, "loyalty")) return make<VDLoyaltyDeepLinkRouter>(deeplink);
  if (contains(host, "suggested_discounts")) return make<VDSuggestedDiscountsDeepLinkingRouter>(deeplink);
  if (contains(host, "reviews")) return make<VDMyAccountGenericDeeplinkRouter>(deeplink);
  if (contains(host, "messages")) return make<VDMessagesDeepLinkingRouter>(deeplink);
  if (contains(host, "sell")) {
    return contains(path, "/listing_type/update") ? make<VDNotificationUpdateListingTypeRouter>(deeplink) : nullptr;
  }
  if (contains(host, "kb")) return make<VDHomeGenericDeepLinkingRouter>(withPopToRoot(deeplink, false));
  return nullptr;
}

platform::Ref<VDLegacyRouter> VDRouterFactory::createRouterForPayload(
    const platform::Ref<VDNotificationPayload>& payload) {
  return createRouterForPayloadActionResponseInfo(payload, nullptr, std::nullopt);
}

platform::Ref<VDLegacyRouter> VDRouterFactory::createRouterForPayloadActionResponseInfo(
    const platform::Ref<VDNotificationPayload>& payload, const platform::Ref<VDNotificationPayloadAction>& action,
    const std::optional<platform::json::Object>& responseInfo) {
  platform::assertOnMainLoop();
  if (!payload) return nullptr;
  const std::string type = payload->notificationType().value_or("");
  auto payloadRouter = [&](platform::Ref<VDNotificationsRouter> router) -> platform::Ref<VDLegacyRouter> {
    router->initWithPayload(payload);
    return router;
  };
  if (type == "feedback") return payloadRouter(std::make_shared<VDSiteSecurityFeedbackNotificationRouter>());
  if (type == "security_code") return payloadRouter(std::make_shared<VDSiteSecurityCodeNotificationRouter>());
  if (type == "security-account_validation") {
    return payloadRouter(std::make_shared<VDSiteSecurityAccountValidationNotificationRouter>());
  }
  if (type == "sell") {
    auto router = std::make_shared<VDNotificationSellActionRouter>();
    router->initWithPayloadActionResponseInfo(payload, action, responseInfo);
    return router;
  }
  if (action) return createRouterForActionActionResponseInfo(payload, action, responseInfo);
  if (const auto& text = payload->url()) {
    auto router = createRouterForDeepLinkingURL(platform::Url::parse(*text));
    if (router) router->setNotificationPayload(payload);
    return router;
  }
  return nullptr;
}

platform::Ref<VDLegacyRouter> VDRouterFactory::createRouterForActionActionResponseInfo(
    const platform::Ref<VDNotificationPayload>& payload, const platform::Ref<VDNotificationPayloadAction>& action,
    const std::optional<platform::json::Object>& responseInfo) {
  platform::assertOnMainLoop();
  static const std::map<std::string, std::string> kRouterByIdentifier = {
      {"favorite", "VDNotificationFavoriteActionRouter"},
      {"buy", "VDNotificationCheckoutActionRouter"},
      {"answer", "VDNotificationAnswerQuestionActionRouter"},
      {"directions", "VDNotificationShippingActionRouter"},
      {"ask", "VDNotificationAskQuestionActionRouter"},
      {"postpone", "VDNotificationPostponeActionRouter"},
      {"show", "VDNotificationSellActionRouter"},
      {"upgrade", "VDNotificationSellActionRouter"},
      {"call", "VDNotificationCallActionRouter"},
      {"message", "VDNotificationMessageActionRouter"},
      {"have_it", "VDNotificationURLActionRouter"},
      {"dont_have_it", "VDNotificationURLActionRouter"},
      {"delivered", "VDNotificationURLActionRouter"},
      {"contract", "VDNotificationURLActionRouter"},
      {"coordinate", "VDNotificationAskQuestionActionRouter"},
  };
  if (!action || !action->identifier()) return nullptr;
  auto entry = kRouterByIdentifier.find(*action->identifier());
  if (entry == kRouterByIdentifier.end()) return nullptr;
  auto router = std::dynamic_pointer_cast<VDNotificationActionRouter>(platform::Class::create(entry->second));
  if (!router) return nullptr;
  router->initWithPayloadActionResponseInfo(payload, action, responseInfo);
  return router;
}
