#pragma once
// The concrete legacy routers that the router factory makes from a "kelto" link or a push payload. Each is a
// record whose class names the destination; its navigator task reads the fields. Every one made from a
// dictionary runs the campaign capture of VDDeepLinkingRouter first.
//
// Shapes:
//   - deep link: `deeplink`, the URL made from the dictionary's "deeplink" text (empty when absent or not a URL);
//   - home: the deep link and `popToRootViewController` from "pop_to_root";
//   - query: named values of the link's query, copied as text;
//   - payload: nothing of its own; the task reads notificationPayload().

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Url/Url.h"
#include "Vendaro/Routing/VDLegacyRouter.h"

// The deep-link shape, shared by the members that hold only `deeplink`. The class registry files each member
// directly under VDDeepLinkingRouter; this C++ base only holds the field.
class VDDeeplinkFieldRouter : public VDDeepLinkingRouter {
 public:
  void initWithDictionary(const std::optional<platform::json::Object>& dictionary) override;
  const std::optional<platform::Url>& deeplink() const { return deeplink_; }
  void setDeeplink(std::optional<platform::Url> deeplink) { deeplink_ = std::move(deeplink); }

 private:
  std::optional<platform::Url> deeplink_;
};

#define VD_DEEPLINK_FIELD_ROUTER(Name)        \
  class Name : public VDDeeplinkFieldRouter { \
    VD_OBJECT(Name)                           \
  };

VD_DEEPLINK_FIELD_ROUTER(VDMyAccountGenericDeeplinkRouter)
VD_DEEPLINK_FIELD_ROUTER(VDBuyerQuestionsDeepLinkingRouter)
VD_DEEPLINK_FIELD_ROUTER(VDSellerQuestionsDeepLinkingRouter)
VD_DEEPLINK_FIELD_ROUTER(VDCartDeepLinkingRouter)
VD_DEEPLINK_FIELD_ROUTER(VDSalesDeepLinkingRouter)
VD_DEEPLINK_FIELD_ROUTER(VDPurchasesDeepLinkingRouter)
VD_DEEPLINK_FIELD_ROUTER(VDNotificationListingsDetailRouter)
VD_DEEPLINK_FIELD_ROUTER(VDSuggestedDiscountsDeepLinkingRouter)
VD_DEEPLINK_FIELD_ROUTER(VDMessagesDeepLinkingRouter)

#undef VD_DEEPLINK_FIELD_ROUTER

// Search: made from the link itself; its query is the campaign dictionary.
class VDSearchDeepLinkingRouter : public VDDeepLinkingRouter {
  VD_OBJECT(VDSearchDeepLinkingRouter)

 public:
  void initWithDeeplink(const platform::Url& url);
  int64_t pmsType() const override { return 1; }
  const std::optional<platform::Url>& deeplink() const { return deeplink_; }
  void setDeeplink(std::optional<platform::Url> deeplink) { deeplink_ = std::move(deeplink); }

 private:
  std::optional<platform::Url> deeplink_;
};

// The home shape.
class VDHomeShapeRouter : public VDDeeplinkFieldRouter {
 public:
  void initWithDictionary(const std::optional<platform::json::Object>& dictionary) override;
  bool popToRootViewController() const { return popToRootViewController_; }
  void setPopToRootViewController(bool pop) { popToRootViewController_ = pop; }

 private:
  bool popToRootViewController_ = false;
};

class VDHomeDeepLinkingRouter : public VDHomeShapeRouter {
  VD_OBJECT(VDHomeDeepLinkingRouter)
};

class VDHomeGenericDeepLinkingRouter : public VDHomeShapeRouter {
  VD_OBJECT(VDHomeGenericDeepLinkingRouter)
};

// Item page: "id" and "source" of the link's query.
class VDVIPDeepLinkingRouter : public VDDeepLinkingRouter {
  VD_OBJECT(VDVIPDeepLinkingRouter)

 public:
  void initWithDictionary(const std::optional<platform::json::Object>& dictionary) override;
  int64_t pmsType() const override { return 2; }
  const std::optional<std::string>& itemId() const { return itemId_; }
  void setItemId(std::optional<std::string> itemId) { itemId_ = std::move(itemId); }
  const std::optional<std::string>& source() const { return source_; }
  void setSource(std::optional<std::string> source) { source_ = std::move(source); }

 private:
  std::optional<std::string> itemId_;
  std::optional<std::string> source_;
};

// Checkout: made from {"query": the link's query, "params": {"itemId"} or {"congrats": true}}.
class VDCheckoutDeepLinkingRouter : public VDDeepLinkingRouter {
  VD_OBJECT(VDCheckoutDeepLinkingRouter)

 public:
  void initWithDictionary(const std::optional<platform::json::Object>& dictionary) override;
  const std::optional<std::string>& itemId() const { return itemId_; }
  void setItemId(std::optional<std::string> value) { itemId_ = std::move(value); }
  const std::optional<std::string>& variationId() const { return variationId_; }
  void setVariationId(std::optional<std::string> value) { variationId_ = std::move(value); }
  const std::optional<std::string>& quantity() const { return quantity_; }
  void setQuantity(std::optional<std::string> value) { quantity_ = std::move(value); }
  const std::optional<std::string>& paymentId() const { return paymentId_; }
  void setPaymentId(std::optional<std::string> value) { paymentId_ = std::move(value); }
  const std::optional<std::string>& orderId() const { return orderId_; }
  void setOrderId(std::optional<std::string> value) { orderId_ = std::move(value); }
  bool congrats() const { return congrats_; }
  void setCongrats(bool value) { congrats_ = value; }

 private:
  std::optional<std::string> itemId_;
  std::optional<std::string> variationId_;
  std::optional<std::string> quantity_;
  std::optional<std::string> paymentId_;
  std::optional<std::string> orderId_;
  bool congrats_ = false;
};

// Account-security enrollment: "url" of the link's query, set only when present.
class VDSiteSecurityEnrollmentNotificationRouter : public VDDeepLinkingRouter {
  VD_OBJECT(VDSiteSecurityEnrollmentNotificationRouter)

 public:
  void initWithDictionary(const std::optional<platform::json::Object>& dictionary) override;
  const std::optional<std::string>& url() const { return url_; }
  void setUrl(std::optional<std::string> url) { url_ = std::move(url); }

 private:
  std::optional<std::string> url_;
};

// Own reputation: "id" of the link's query.
class VDReputationDeepLinkingRouter : public VDDeepLinkingRouter {
  VD_OBJECT(VDReputationDeepLinkingRouter)

 public:
  void initWithDictionary(const std::optional<platform::json::Object>& dictionary) override;
  const std::optional<std::string>& itemId() const { return itemId_; }
  void setItemId(std::optional<std::string> itemId) { itemId_ = std::move(itemId); }

 private:
  std::optional<std::string> itemId_;
};

// Loyalty: the deep-link shape with a read-only `deepLink`.
class VDLoyaltyDeepLinkRouter : public VDDeepLinkingRouter {
  VD_OBJECT(VDLoyaltyDeepLinkRouter)

 public:
  void initWithDictionary(const std::optional<platform::json::Object>& dictionary) override;
  const std::optional<platform::Url>& deepLink() const { return deepLink_; }

 private:
  std::optional<platform::Url> deepLink_;
};

// Legacy sell flow: never made by the factory; its task tells it by class.
class VDSYIDeepLinkingRouter : public VDDeepLinkingRouter {
  VD_OBJECT(VDSYIDeepLinkingRouter)
};

// Payload shape: the task reads the payload's url.
class VDSiteSecurityFeedbackNotificationRouter : public VDNotificationsRouter {
  VD_OBJECT(VDSiteSecurityFeedbackNotificationRouter)
};
class VDSiteSecurityCodeNotificationRouter : public VDNotificationsRouter {
  VD_OBJECT(VDSiteSecurityCodeNotificationRouter)
};
class VDSiteSecurityAccountValidationNotificationRouter : public VDNotificationsRouter {
  VD_OBJECT(VDSiteSecurityAccountValidationNotificationRouter)
};
