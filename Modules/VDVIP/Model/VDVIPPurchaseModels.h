#pragma once
// The purchase-section records the page model reads (payment, add to cart, returns, subscriptions, purchase
// modes): the least the page core needs of them. Each record is
// filled by its constructor from the server's record; absent members stay empty.
//
// Shapes read (the parts that the page core uses):
//   payment            {"url", "quantity", "payment_option": {"payment_method_id", "payment_type_id",
//                       "issuer_id", "card_id"}}
//   subscription tab   {"title", "subtitle", "selected", "purchase_mode": {"frequencies": [{"id", "label"}],
//                       "buy_button_title", "price", "payment", "shipping", "should_show_cart_button",
//                       "is_subscription", "selected_frequency_id"}}
// The variations and their rules are in VDVIPVariations.h.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"
#include "VDVIP/Model/VDVIPVariations.h"

class VDVIPPrice;
class VDVIPShipping;

struct VDVIPPaymentOption {
  std::optional<std::string> paymentMethodId;
  std::optional<std::string> paymentTypeId;
  std::optional<std::string> issuerId;
  std::optional<int64_t> cardId;
};

class VDVIPPayment : public platform::Object {
  VD_OBJECT(VDVIPPayment)
 public:
  explicit VDVIPPayment(platform::json::ObjectView record);
  std::optional<std::string> url;
  std::optional<int64_t> quantity;  // installments
  std::optional<VDVIPPaymentOption> paymentOption;
};

class VDVIPAddToCart : public platform::Object {
  VD_OBJECT(VDVIPAddToCart)
 public:
  explicit VDVIPAddToCart(platform::json::ObjectView record);
  std::optional<std::string> label;
  std::optional<std::string> target;
};

class VDVIPReturnModel : public platform::Object {
  VD_OBJECT(VDVIPReturnModel)
 public:
  explicit VDVIPReturnModel(platform::json::ObjectView record);
  std::optional<std::string> title;
  std::optional<std::string> url;
};

class VDVIPSubscriptionInfo : public platform::Object {
  VD_OBJECT(VDVIPSubscriptionInfo)
 public:
  explicit VDVIPSubscriptionInfo(platform::json::ObjectView record);
  // "vip/subscriptionOnMobile" on the site VDB, else that text followed by the site id.
  static std::string subscriptionInfoEnabledExperimentName();
  std::optional<std::string> message;
  std::optional<std::string> url;
};

struct VDVIPSubscriptionsFrequency {
  std::string identifier;
  std::string label;
};

class VDVIPPurchaseModeModel : public platform::Object {
  VD_OBJECT(VDVIPPurchaseModeModel)
 public:
  explicit VDVIPPurchaseModeModel(platform::json::ObjectView record);
  std::vector<VDVIPSubscriptionsFrequency> frequencies;
  std::optional<std::string> buyButtonTitle;
  platform::Ref<VDVIPPrice> price;
  platform::Ref<VDVIPPayment> payment;
  platform::Ref<VDVIPShipping> shipping;
  bool shouldShowCartButton = true;
  bool isSubscription = false;
  std::optional<VDVIPSubscriptionsFrequency> selectedFrequency;
  std::optional<platform::Decimal> selectedQuantity;
};

class VDVIPSubscriptionsTabModel : public platform::Object {
  VD_OBJECT(VDVIPSubscriptionsTabModel)
 public:
  explicit VDVIPSubscriptionsTabModel(platform::json::ObjectView record);
  std::optional<std::string> title;
  std::optional<std::string> subtitle;
  platform::Ref<VDVIPPurchaseModeModel> purchaseModel;
  bool selected = false;
};
