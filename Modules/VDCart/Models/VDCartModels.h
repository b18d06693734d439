#pragma once
// The cart as the server describes it, parsed from the JSON object that every cart operation answers
// (VDCartModel at the root), the badge of the info request (VDCartInfoModel) and the request record of the
// bulk add (VDCartItem). Plain records: a missing key, or a value of another JSON type, leaves the field
// empty; the children marked "always" are created even then. A cart is replaced whole by the next answer;
// only an item's view state (activeItem, showDecimal, isLoading, notificationsWasClosed) changes afterwards.
//
//   auto cart = VDCartModel::modelWithDictionary(answer);
//   for (const auto& item : cart->activeItems->items) show(item->title, item->quantityText());

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"

enum VDCartActionType : unsigned {
  VDCartActionTypeBuyItem = 0,
  VDCartActionTypeChangeList = 1,
  VDCartActionTypeDelete = 2,
  VDCartActionTypeBuyCart = 3,
  VDCartActionTypeShowHelp = 4,
  VDCartActionTypeNone = 5,
};

enum VDCartLabelActionDisplay : unsigned {
  VDCartLabelActionDisplayDefault = 0,
  VDCartLabelActionDisplayWarning = 1,
};

// "id", "label", "target"; the kind by exact "id" ("delete", "change-list", "buy-item", "buy-cart", "show-help").
class VDCartActionModel : public platform::Object {
  VD_OBJECT(VDCartActionModel)

 public:
  explicit VDCartActionModel(const platform::json::Object* dictionary = nullptr);
  VDCartActionType actionType() const;

  std::optional<std::string> identifier;
  std::optional<std::string> label;
  std::optional<std::string> target;
};

// "label", "display", "icon".
class VDCartLabelModel : public platform::Object {
  VD_OBJECT(VDCartLabelModel)

 public:
  explicit VDCartLabelModel(const platform::json::Object* dictionary = nullptr);

  std::optional<std::string> label;
  std::optional<std::string> display;
  std::optional<std::string> icon;
};

// "message", "action", "help"."body" / "footer", "display" ("warning" or default).
class VDCartLabelActionModel : public platform::Object {
  VD_OBJECT(VDCartLabelActionModel)

 public:
  static inline const std::string kWarningIconName = "questionIcon";

  explicit VDCartLabelActionModel(const platform::json::Object* dictionary = nullptr);
  void setDisplayFromString(const std::optional<std::string>& display);
  bool hasAction() const { return action != nullptr; }
  bool hasLabel() const { return label && !label->empty(); }
  bool canShowTooltip() const { return hasAction() && tooltipMessage && !tooltipMessage->empty(); }
  // The picture beside the line: "questionIcon" for a warning with an action, else none.
  std::optional<std::string> iconImage() const;
  bool hasIcon() const { return iconImage().has_value(); }

  std::optional<std::string> label;
  std::optional<std::string> tooltipMessage;
  std::optional<std::string> tooltipFooter;
  platform::Ref<VDCartActionModel> action;
  VDCartLabelActionDisplay display = VDCartLabelActionDisplayDefault;
};

// "amount" (a number) and "symbol".
class VDCartPriceModel : public platform::Object {
  VD_OBJECT(VDCartPriceModel)

 public:
  explicit VDCartPriceModel(const platform::json::Object* dictionary = nullptr);
  bool hasAmount() const { return amount && static_cast<float>(*amount) > 0; }

  std::optional<double> amount;
  std::optional<std::string> symbol;
};

// "label" and "total" (always).
class VDCartPaymentModel : public platform::Object {
  VD_OBJECT(VDCartPaymentModel)

 public:
  explicit VDCartPaymentModel(const platform::json::Object* dictionary = nullptr);

  std::optional<std::string> label;
  platform::Ref<VDCartPriceModel> total;
};

// "badge_icon"."label": the badge text of the cart button.
class VDCartInfoModel : public platform::Object {
  VD_OBJECT(VDCartInfoModel)

 public:
  explicit VDCartInfoModel(const platform::json::Object* dictionary = nullptr);

  std::optional<std::string> label;
};

// "message", "action", "help"."body" / "footer".
class VDCartDisclaimer : public platform::Object {
  VD_OBJECT(VDCartDisclaimer)

 public:
  explicit VDCartDisclaimer(const platform::json::Object* dictionary = nullptr);
  bool needShowTooltip() const { return action && action->actionType() == VDCartActionTypeShowHelp; }

  std::optional<std::string> message;
  std::optional<std::string> tooltipMessage;
  std::optional<std::string> tooltipFooter;
  platform::Ref<VDCartActionModel> action;
};

// "selected" and "max" (numbers or numeric text), "label"."singular" / "plural", "more".
class VDCartQuantityModel : public platform::Object {
  VD_OBJECT(VDCartQuantityModel)

 public:
  explicit VDCartQuantityModel(const platform::json::Object* dictionary = nullptr);
  // "<selected> <singular>" below 2 (also when missing), else "<selected> <plural>".
  std::string title() const;

  std::optional<int64_t> selected;
  std::optional<int64_t> max;
  std::optional<std::string> singular;
  std::optional<std::string> plural;
  std::optional<std::string> more;
};

class VDCartItemModel : public platform::Object {
  VD_OBJECT(VDCartItemModel)

 public:
  explicit VDCartItemModel(const platform::json::Object* dictionary = nullptr);
  static std::vector<platform::Ref<VDCartActionModel>> buildActionsFromDictionaryWithArray(
      const platform::json::Array* array);

  bool areDisable() const { return disabledLabel && !disabledLabel->empty(); }
  bool hasNotifications() const { return !notifications.empty() && !notificationsWasClosed; }
  bool hasDiscountRate() const { return discountRate && static_cast<float>(*discountRate) > 0; }
  // "<selected> <singular>" when selected is exactly 1, else "<selected> <plural>".
  std::string quantityText() const;
  // The variation id as decimal text (what an add sends), when there is one.
  std::optional<std::string> variationIdText() const;

  std::optional<std::string> identifier;
  std::optional<std::string> itemId;
  std::optional<int64_t> variationId;
  std::optional<std::string> title;
  std::optional<std::string> subtitle;
  std::optional<std::string> pictureUrl;
  std::optional<std::string> permalink;
  std::optional<std::string> disabledLabel;
  std::optional<double> discountRate;
  platform::Ref<VDCartLabelModel> shippingLabel;
  platform::Ref<VDCartLabelModel> paymentLabel;
  platform::Ref<VDCartLabelActionModel> informationLabel;
  platform::Ref<VDCartQuantityModel> quantity;
  platform::Ref<VDCartPriceModel> originalPrice;  // always
  platform::Ref<VDCartPriceModel> price;          // always
  std::vector<platform::Ref<VDCartActionModel>> mainActions;
  std::vector<platform::Ref<VDCartActionModel>> secondaryActions;
  std::vector<std::string> notifications;

  // View state.
  bool showDecimal = false;
  bool activeItem = false;
  bool isLoading = false;
  bool notificationsWasClosed = false;
};

// "title", "items", "show_decimal", "disclaimer".
class VDCartListItemsModel : public platform::Object {
  VD_OBJECT(VDCartListItemsModel)

 public:
  explicit VDCartListItemsModel(const platform::json::Object* dictionary = nullptr);
  bool active() const { return active_; }
  // Also sets activeItem of every item the list holds now.
  void setActive(bool active);
  bool showDecimal() const { return showDecimal_; }
  // Also sets showDecimal of every item the list holds now.
  void setShowDecimal(bool showDecimal);

  std::optional<std::string> title;
  std::vector<platform::Ref<VDCartItemModel>> items;
  platform::Ref<VDCartDisclaimer> disclaimer;

 private:
  bool active_ = false;
  bool showDecimal_ = false;
};

// The summary's shipping line: "id" ("addresses", "input" or "confirm"), "label", "total", "target".
class VDCartShippingModel : public platform::Object {
  VD_OBJECT(VDCartShippingModel)

 public:
  explicit VDCartShippingModel(const platform::json::Object* dictionary = nullptr);

  std::optional<std::string> identifier;
  std::optional<std::string> label;
  platform::Ref<VDCartPriceModel> total;  // always
  std::optional<std::string> target;
};

// "payment", "action" (the buy button), "shipping".
class VDCartSummaryModel : public platform::Object {
  VD_OBJECT(VDCartSummaryModel)

 public:
  explicit VDCartSummaryModel(const platform::json::Object* dictionary = nullptr);

  platform::Ref<VDCartPaymentModel> payment;
  platform::Ref<VDCartActionModel> action;
  platform::Ref<VDCartShippingModel> shipping;
};

// "info"."tracking", kept whole.
class VDCartTrackingModel : public platform::Object {
  VD_OBJECT(VDCartTrackingModel)

 public:
  explicit VDCartTrackingModel(const platform::json::Object* dictionary = nullptr);
  std::optional<std::string> loyaltyLevel() const;
  bool freeShippingBenefit() const;

  std::optional<platform::json::Object> trackingDictionary;
};

class VDCartModel : public platform::Object {
  VD_OBJECT(VDCartModel)

 public:
  explicit VDCartModel(const platform::json::Object* dictionary = nullptr);
  static platform::Ref<VDCartModel> modelWithDictionary(const platform::json::Object& dictionary) {
    return std::make_shared<VDCartModel>(&dictionary);
  }

  std::optional<std::string> identifier;
  std::optional<std::string> type;
  platform::Ref<VDCartListItemsModel> activeItems;  // always, active
  platform::Ref<VDCartListItemsModel> savedItems;   // always, not active
  platform::Ref<VDCartSummaryModel> summary;
  platform::Ref<VDCartInfoModel> badge;             // when "info"."badge_icon" is present
  platform::Ref<VDCartTrackingModel> trackingInfo;  // always
};

// One item of a bulk add: the request carries quantity 1 when none is given.
class VDCartItem : public platform::Object {
  VD_OBJECT(VDCartItem)

 public:
  VDCartItem(std::string itemId, std::optional<int64_t> quantity, std::optional<std::string> variationId)
      : itemId(std::move(itemId)), quantity(quantity), variationId(std::move(variationId)) {}

  std::string itemId;
  std::optional<int64_t> quantity;
  std::optional<std::string> variationId;
};
