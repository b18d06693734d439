#include "VDCart/Models/VDCartModels.h"

#include <array>
#include <utility>

VD_REGISTER_CLASS(VDCartActionModel, Object);
VD_REGISTER_CLASS(VDCartLabelModel, Object);
VD_REGISTER_CLASS(VDCartLabelActionModel, Object);
VD_REGISTER_CLASS(VDCartPriceModel, Object);
VD_REGISTER_CLASS(VDCartPaymentModel, Object);
VD_REGISTER_CLASS(VDCartInfoModel, Object);
VD_REGISTER_CLASS(VDCartDisclaimer, Object);
VD_REGISTER_CLASS(VDCartQuantityModel, Object);
VD_REGISTER_CLASS(VDCartItemModel, Object);
VD_REGISTER_CLASS(VDCartListItemsModel, Object);
VD_REGISTER_CLASS(VDCartShippingModel, Object);
VD_REGISTER_CLASS(VDCartSummaryModel, Object);
VD_REGISTER_CLASS(VDCartTrackingModel, Object);
VD_REGISTER_CLASS(VDCartModel, Object);
VD_REGISTER_ABSTRACT_CLASS(VDCartItem, Object);

namespace {

namespace json = platform::json;
using Dictionary = const json::Object*;

std::optional<std::string> text(Dictionary from, std::string_view key) { return json::stringFor(from, key); }
Dictionary object(Dictionary from, std::string_view key) { return json::objectFor(from, key); }

// A child record made only when its key holds an object.
template <class T>
platform::Ref<T> childIfPresent(Dictionary from, std::string_view key) {
  auto child = object(from, key);
  return child ? std::make_shared<T>(child) : nullptr;
}

const std::array<std::pair<std::string_view, VDCartActionType>, 5> kActionTypes{{
    {"delete", VDCartActionTypeDelete},
    {"change-list", VDCartActionTypeChangeList},
    {"buy-item", VDCartActionTypeBuyItem},
    {"buy-cart", VDCartActionTypeBuyCart},
    {"show-help", VDCartActionTypeShowHelp},
}};

std::string joined(const std::optional<int64_t>& number, const std::optional<std::string>& word) {
  return (number ? std::to_string(*number) : std::string("(null)")) + " " + word.value_or("(null)");
}

}  // namespace

VDCartActionModel::VDCartActionModel(Dictionary dictionary)
    : identifier(text(dictionary, "id")), label(text(dictionary, "label")), target(text(dictionary, "target")) {}

VDCartActionType VDCartActionModel::actionType() const {
  for (const auto& [name, type] : kActionTypes)
    if (identifier == name) return type;
  return VDCartActionTypeNone;
}

VDCartLabelModel::VDCartLabelModel(Dictionary dictionary)
    : label(text(dictionary, "label")), display(text(dictionary, "display")), icon(text(dictionary, "icon")) {}

VDCartLabelActionModel::VDCartLabelActionModel(Dictionary dictionary)
    : label(text(dictionary, "message")),
      tooltipMessage(text(object(dictionary, "help"), "body")),
      tooltipFooter(text(object(dictionary, "help"), "footer")),
      action(childIfPresent<VDCartActionModel>(dictionary, "action")) {
  setDisplayFromString(text(dictionary, "display"));
}

void VDCartLabelActionModel::setDisplayFromString(const std::optional<std::string>& value) {
  display = value == "warning" ? VDCartLabelActionDisplayWarning : VDCartLabelActionDisplayDefault;
}

std::optional<std::string> VDCartLabelActionModel::iconImage() const {
  if (!action || display != VDCartLabelActionDisplayWarning) return std::nullopt;
  return kWarningIconName;
}

VDCartPriceModel::VDCartPriceModel(Dictionary dictionary)
    : amount(json::numberFor(dictionary, "amount")), symbol(text(dictionary, "symbol")) {}

VDCartPaymentModel::VDCartPaymentModel(Dictionary dictionary)
    : label(text(dictionary, "label")), total(std::make_shared<VDCartPriceModel>(object(dictionary, "total"))) {}

VDCartInfoModel::VDCartInfoModel(Dictionary dictionary) : label(text(object(dictionary, "badge_icon"), "label")) {}

VDCartDisclaimer::VDCartDisclaimer(Dictionary dictionary)
    : message(text(dictionary, "message")),
      tooltipMessage(text(object(dictionary, "help"), "body")),
      tooltipFooter(text(object(dictionary, "help"), "footer")),
      action(childIfPresent<VDCartActionModel>(dictionary, "action")) {}

VDCartQuantityModel::VDCartQuantityModel(Dictionary dictionary)
    : selected(json::int64Like(dictionary, "selected")),
      max(json::int64Like(dictionary, "max")),
      singular(text(object(dictionary, "label"), "singular")),
      plural(text(object(dictionary, "label"), "plural")),
      more(text(dictionary, "more")) {}

std::string VDCartQuantityModel::title() const {
  return joined(selected, selected.value_or(0) < 2 ? singular : plural);
}

VDCartItemModel::VDCartItemModel(Dictionary dictionary)
    : identifier(text(dictionary, "id")),
      itemId(text(dictionary, "item_id")),
      variationId(json::int64For(dictionary, "variation_id")),
      title(text(dictionary, "title")),
      subtitle(text(dictionary, "subtitle")),
      pictureUrl(text(object(dictionary, "picture_url"), "x1")),
      permalink(text(dictionary, "permalink")),
      disabledLabel(text(dictionary, "disabled_label")),
      discountRate(json::numberFor(dictionary, "discount_rate")),
      shippingLabel(childIfPresent<VDCartLabelModel>(dictionary, "shipping_label")),
      paymentLabel(childIfPresent<VDCartLabelModel>(dictionary, "payment_label")),
      informationLabel(childIfPresent<VDCartLabelActionModel>(dictionary, "benefits_label")),
      quantity(childIfPresent<VDCartQuantityModel>(dictionary, "quantity")),
      originalPrice(std::make_shared<VDCartPriceModel>(object(dictionary, "original_price"))),
      price(std::make_shared<VDCartPriceModel>(object(dictionary, "price"))),
      mainActions(buildActionsFromDictionaryWithArray(json::arrayFor(dictionary, "main_actions"))),
      secondaryActions(buildActionsFromDictionaryWithArray(json::arrayFor(dictionary, "secondary_actions"))) {
  if (const auto* list = json::arrayFor(dictionary, "notifications"))
    for (const auto& element : *list)
      if (auto notice = json::asString(element)) notifications.push_back(*notice);
}

std::vector<platform::Ref<VDCartActionModel>> VDCartItemModel::buildActionsFromDictionaryWithArray(
    const json::Array* array) {
  std::vector<platform::Ref<VDCartActionModel>> actions;
  if (!array) return actions;
  for (const auto& element : *array) actions.push_back(std::make_shared<VDCartActionModel>(json::asObject(element)));
  return actions;
}

std::string VDCartItemModel::quantityText() const {
  std::optional<int64_t> selected = quantity ? quantity->selected : std::nullopt;
  std::optional<std::string> word;
  if (quantity) word = selected == 1 ? quantity->singular : quantity->plural;
  return joined(selected, word);
}

std::optional<std::string> VDCartItemModel::variationIdText() const {
  if (!variationId) return std::nullopt;
  return std::to_string(*variationId);
}

VDCartListItemsModel::VDCartListItemsModel(Dictionary dictionary)
    : title(text(dictionary, "title")), disclaimer(childIfPresent<VDCartDisclaimer>(dictionary, "disclaimer")) {
  if (const auto* list = json::arrayFor(dictionary, "items"))
    for (const auto& element : *list) items.push_back(std::make_shared<VDCartItemModel>(json::asObject(element)));
  setShowDecimal(json::boolFor(dictionary, "show_decimal").value_or(false));
}

void VDCartListItemsModel::setActive(bool active) {
  active_ = active;
  for (auto& item : items) item->activeItem = active;
}

void VDCartListItemsModel::setShowDecimal(bool showDecimal) {
  showDecimal_ = showDecimal;
  for (auto& item : items) item->showDecimal = showDecimal;
}

VDCartShippingModel::VDCartShippingModel(Dictionary dictionary)
    : identifier(text(dictionary, "id")),
      label(text(dictionary, "label")),
      total(std::make_shared<VDCartPriceModel>(object(dictionary, "total"))),
      target(text(dictionary, "target")) {}

VDCartSummaryModel::VDCartSummaryModel(Dictionary dictionary)
    : payment(childIfPresent<VDCartPaymentModel>(dictionary, "payment")),
      action(childIfPresent<VDCartActionModel>(dictionary, "action")),
      shipping(childIfPresent<VDCartShippingModel>(dictionary, "shipping")) {}

VDCartTrackingModel::VDCartTrackingModel(Dictionary dictionary) {
  if (dictionary) trackingDictionary = *dictionary;
}

std::optional<std::string> VDCartTrackingModel::loyaltyLevel() const {
  if (!trackingDictionary) return std::nullopt;
  return json::stringLike(*trackingDictionary, "loyalty_level");
}

bool VDCartTrackingModel::freeShippingBenefit() const {
  return trackingDictionary && json::boolFor(*trackingDictionary, "free_shipping_benefit").value_or(false);
}

VDCartModel::VDCartModel(Dictionary dictionary)
    : identifier(text(dictionary, "id")),
      type(text(dictionary, "type")),
      activeItems(std::make_shared<VDCartListItemsModel>(object(dictionary, "active_items"))),
      savedItems(std::make_shared<VDCartListItemsModel>(object(dictionary, "saved_items"))),
      summary(childIfPresent<VDCartSummaryModel>(dictionary, "summary")),
      trackingInfo(std::make_shared<VDCartTrackingModel>(object(object(dictionary, "info"), "tracking"))) {
  activeItems->setActive(true);
  savedItems->setActive(false);
  if (object(object(dictionary, "info"), "badge_icon"))
    badge = std::make_shared<VDCartInfoModel>(object(dictionary, "info"));
}
