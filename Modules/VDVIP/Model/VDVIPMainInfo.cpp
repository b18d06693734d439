#include "VDVIP/Model/VDVIPMainInfo.h"

#include <algorithm>
#include <map>

#include "Foundation/Text/Text.h"
#include "Foundation/Url/Url.h"
#include "VDCommons/Extensions/VDDictionaryExtensions.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Utils/VDVIPUtils.h"

namespace json = platform::json;
using platform::Ref;

VD_REGISTER_ABSTRACT_CLASS(VDVIPItemOfficialStore, Object);
VD_REGISTER_CLASS(VDVIPClassifiedAttribute, Object);
VD_REGISTER_ABSTRACT_CLASS(VDVIPReviewsAttribute, Object);
VD_REGISTER_CLASS(VDVIPMainInfo, Object);

namespace {

std::vector<std::string> stringsFor(json::ObjectView from, std::string_view key) {
  std::vector<std::string> out;
  if (const auto* array = vd_arrayForKey(from, key)) {
    for (const auto& element : *array) {
      if (auto text = json::asString(element)) out.push_back(*text);
    }
  }
  return out;
}

template <class T>
Ref<T> recordFor(json::ObjectView from, std::string_view key) {
  const auto* record = vd_dictionaryForKey(from, key);
  return record ? std::make_shared<T>(*record) : nullptr;
}

}  // namespace

VDVIPItemOfficialStore::VDVIPItemOfficialStore(json::ObjectView record)
    : url(vd_stringForKey(record, "url")),
      storeName(vd_stringForKey(record, "fantasy_name")),
      storeUrl(vd_stringForKey(record, "logo_url")),
      identifier(json::int64Like(record, "official_store_id")) {}

VDVIPClassifiedAttribute::VDVIPClassifiedAttribute(json::ObjectView record)
    : attributeLabel(vd_stringForKey(record, dictionaryLabelKey)),
      attributeIcon(vd_stringForKey(record, dictionaryIconKey)) {}

VDVIPReviewsAttribute::VDVIPReviewsAttribute(json::ObjectView record)
    : attributeName(vd_stringForKey(record, "attribute_name")) {}

VDVIPMainInfo::VDVIPMainInfo(json::ObjectView record) {
  itemId = vd_stringForKey(record, "id");
  siteId = vd_stringForKey(record, "site_id");
  sellerId = vdvip::idTextFor(record, "seller_id");
  itemTitle = vd_stringForKey(record, "title");
  priceContextMessage = vd_stringForKey(record, "price_context_message");
  logo = vd_stringForKey(record, "logo");
  mainPicture = vd_stringForKey(record, "main_picture");
  mainPictureForZoom = vd_stringForKey(record, "main_picture_for_zoom");
  price_ = recordFor<VDVIPPrice>(record, "price");
  reservationActionLabel = vd_stringForKey(record, "reservation_label_button");
  stopTimeMessage = vd_stringForKey(record, "stop_time_message");
  if (vd_objectForKey(record, "buying_mode")) setBuyingModeString(vd_stringForKey(record, "buying_mode"));
  setVerticalWithString(vd_stringForKey(record, "vertical"));
  setStatusWithString(vd_stringForKey(record, "status"));
  bookmarkPosition = bookmarkPositionWithString(vd_stringForKey(record, "bookmark_position"));
  itemCondition = vd_stringForKey(record, "condition");
  if (const auto* sold = vd_objectForKey(record, "sold_quantity")) soldQuantity = *sold;
  availableQuantity = json::int64Like(record, "available_quantity");
  phones = stringsFor(record, "phones");
  officialStore = recordFor<VDVIPItemOfficialStore>(record, "official_store");
  primaryAttributes = recordFor<VDVIPClassifiedAttribute>(record, "primary_attribute");
  secondaryAttribute = recordFor<VDVIPClassifiedAttribute>(record, "secondary_attribute");
  mainAttributes = vd_stringForKey(record, "main_attributes");
  payment_ = recordFor<VDVIPPayment>(record, "payment");
  shipping_ = recordFor<VDVIPShipping>(record, "shipping");
  soldQuantityString = vdvip::idTextFor(record, "sold_quantity");
  protectedBuyInfo = vd_stringForKey(record, "protected_buy_info");
  shippingCalculatorData = recordFor<VDVIPShippingCalculatorData>(record, "shipping_calculator_data");
  readVariations(record);
  pictures = stringsFor(record, "pictures");
  picturesForZoom = stringsFor(record, "pictures_for_zoom");
  itemUrl = vd_stringForKey(record, "permalink");
  if (vd_arrayForKey(record, "tags")) tags = stringsFor(record, "tags");
  internationalDeliveryMode = getInternationalDeliveryMode();
  if (internationalDeliveryMode && shipping_) shipping_->setIsInternational(true);
  url = vd_stringForKey(record, "url");
  thumbnail = vd_stringForKey(record, "thumbnail");
  disabledQuestions = vd_boolForKey(record, "disabled_questions");
  selectedQuantity_ = platform::Decimal::fromMantissa(1, 0);
  questionTemplate = vd_stringForKey(record, "question_template");
  loyaltyText = vd_stringForKey(record, "loyalty_info");
  reservationInfoModel = recordFor<VDVIPReservationInfoModel>(record, "reservation_info");
  addToCart = recordFor<VDVIPAddToCart>(record, "add_to_cart");
  showMainActionOnDescription = vd_boolForKey(record, "show_main_action_on_description");
  readReviews(vd_dictionaryForKey(record, "reviews"));
  mainAction = recordFor<VDVIPClassifiedsMainActionModel>(record, "main_action");
  returnModel = recordFor<VDVIPReturnModel>(record, "returns");
  coordinationInfo = VDVIPCoordinationInfoModel::modelFromDictionary(vd_objectForKey(record, "coordination_info"));
  tooltip = recordFor<VDVIPTooltipModel>(record, "tooltip");
  deleteTooltipPreferencesId = vd_stringForKey(record, "delete_tooltip_entry");
  deleteTooltipPreferences = vd_boolForKey(record, "delete_tooltip_prefs");
  if (const auto* tabs = vd_arrayForKey(record, "subscription_tab")) {
    for (const auto& tab : *tabs) subscriptionTabs.push_back(std::make_shared<VDVIPSubscriptionsTabModel>(tab));
  }
  subscriptionInfo = recordFor<VDVIPSubscriptionInfo>(record, "subscription_info");
  isTransactional = vd_boolForKey(record, "is_transactional");
  if (const auto* extra = vd_dictionaryForKey(record, "subscription_tracking")) {
    subscriptionTrackingExtraData = *extra;
    hasSubscriptionTrackingExtraData = true;
  }
}

void VDVIPMainInfo::readVariations(json::ObjectView record) {
  const auto* list = vd_arrayForKey(record, "variations");
  if (!list || list->empty()) return;
  preselectedVariation = recordFor<VDVIPPreselectedVariation>(record, "preselected_variation");
  variations.emplace();
  for (const auto& element : *list) {
    auto variation = std::make_shared<VDVIPItemVariation>(element);
    if (variation->hasStock()) variations->push_back(std::move(variation));
  }
  if (const auto* attributes = vd_arrayForKey(record, "variations_attributes")) {
    variationsAttributes.emplace();
    for (const auto& element : *attributes) {
      variationsAttributes->push_back(VDVIPItemVariationAttribute::attributeWithDictionary(element));
    }
  }
  if (preselectedVariation && variationsAttributes) {
    VDVIPVariationUtils::selectVariationsAttributesFromPreselectedVariatonAllVariationsVariationsAtrributes(
        *preselectedVariation, *variations, *variationsAttributes);
  }
}

void VDVIPMainInfo::readReviews(json::ObjectView reviews) {
  reviewsLabel = vd_stringForKey(reviews, "label");
  reviewsRating = vd_numberForKey(reviews, "rating").value_or(0);
  reviewsURL = vd_stringForKey(reviews, "url");
  reviewsAttribute = recordFor<VDVIPReviewsAttribute>(reviews, "attribute_review");
}

// ---- String forms ----

void VDVIPMainInfo::setBuyingModeString(const std::optional<std::string>& text) {
  static const std::map<std::string, VDVIPBuyingMode> kModes = {{"buy_it_now", VDVIPBuyingModeBuyItNow},
                                                                {"auction", VDVIPBuyingModeAuction},
                                                                {"classified", VDVIPBuyingModeClassified}};
  auto it = text ? kModes.find(*text) : kModes.end();
  buyingMode = it == kModes.end() ? VDVIPBuyingModeUnknown : it->second;
}

void VDVIPMainInfo::setStatusWithString(const std::optional<std::string>& text) {
  static const std::map<std::string, VDVIPItemStatus> kStatuses = {{"active", VDVIPItemStatusActive},
                                                                   {"not_yet_active", VDVIPItemStatusNotYetActive},
                                                                   {"payment_required", VDVIPItemStatusPaymentRequired},
                                                                   {"paused", VDVIPItemStatusPaused},
                                                                   {"closed", VDVIPItemStatusClosed},
                                                                   {"under_review", VDVIPItemStatusUnderReview},
                                                                   {"inactive", VDVIPItemStatusInactive}};
  auto it = text ? kStatuses.find(platform::text::lowercased(*text)) : kStatuses.end();
  status = it == kStatuses.end() ? VDVIPItemStatusUnknown : it->second;
}

void VDVIPMainInfo::setVerticalWithString(const std::optional<std::string>& text) {
  static const std::vector<std::string> kVerticals = {"Unknown", "CORE", "SRV", "MOT", "RES"};
  auto it = text ? std::find(kVerticals.begin(), kVerticals.end(), *text) : kVerticals.end();
  vertical = it == kVerticals.end() ? VDVIPVerticalUnknown : static_cast<VDVIPVertical>(it - kVerticals.begin());
}

VDVIPBookmarkPosition VDVIPMainInfo::bookmarkPositionWithString(const std::optional<std::string>& text) {
  if (!text || platform::text::trimmed(*text).empty()) return VDVIPBookmarkPositionNone;
  if (*text == "disclaimer") return VDVIPBookmarkPositionDisclaimer;
  if (*text == "price") return VDVIPBookmarkPositionPrice;
  return VDVIPBookmarkPositionNone;
}

// ---- Tags and derived values ----

bool VDVIPMainInfo::hasTag(const std::string& tag) const {
  return tags && std::find(tags->begin(), tags->end(), tag) != tags->end();
}

std::optional<std::string> VDVIPMainInfo::getInternationalDeliveryMode() const {
  if (!tags) return std::nullopt;
  for (const auto& tag : *tags) {
    if (tag == "DDP" || tag == "DDU") return tag;
  }
  return std::nullopt;
}

bool VDVIPMainInfo::hasDiscount() const {
  auto p = price();
  if (!p || !p->discountRate || buyingMode != VDVIPBuyingModeBuyItNow) return false;
  return static_cast<int64_t>(p->discountRate->toDouble()) > 0;
}

std::optional<std::string> VDVIPMainInfo::localizableCondition() const {
  if (itemCondition == "new") return VDVIPUtils::vipLocalizedString("condition_new");
  if (itemCondition == "used") return VDVIPUtils::vipLocalizedString("condition_used");
  return std::nullopt;
}

bool VDVIPMainInfo::isReservationAvailable() const {
  auto p = price();
  return p && p->reservationAmount > 0;
}

std::optional<std::string> VDVIPMainInfo::getPaymentInfoURL() const {
  if (!subscriptionTabs.empty()) {
    auto mode = selectedPurchaseModeModel();
    return mode && mode->payment ? mode->payment->url : std::nullopt;
  }
  if (payment_ && payment_->url) return payment_->url;
  // The page lives on the site's own web host; the item's permalink is outside input and never decides it.
  auto host = VDVIPUtils::siteWebBaseURL(VDVIPUtils::siteIdOfItem(siteId, itemId));
  if (!host || !itemId) return std::nullopt;
  return *host + "/noindex/services/" + platform::percentEncode(*itemId, platform::Allowed::PathSegment) +
         "/payments?noIndex=true";
}

// ---- Purchase modes ----

Ref<VDVIPPurchaseModeModel> VDVIPMainInfo::selectedPurchaseModeModel() const {
  for (const auto& tab : subscriptionTabs) {
    if (tab && tab->selected) return tab->purchaseModel;
  }
  return nullptr;
}

std::vector<VDVIPSubscriptionsFrequency> VDVIPMainInfo::subscriptionsFrequencies() const {
  auto mode = selectedPurchaseModeModel();
  return mode ? mode->frequencies : std::vector<VDVIPSubscriptionsFrequency>{};
}

std::optional<VDVIPSubscriptionsFrequency> VDVIPMainInfo::selectedSubscriptionFrequency() const {
  auto mode = selectedPurchaseModeModel();
  return mode ? mode->selectedFrequency : std::nullopt;
}

std::optional<std::string> VDVIPMainInfo::selectedSubscriptionBuyButtonTitle() const {
  auto mode = selectedPurchaseModeModel();
  return mode ? mode->buyButtonTitle : std::nullopt;
}

void VDVIPMainInfo::didSelectSubscriptionFrequency(const VDVIPSubscriptionsFrequency& frequency) {
  if (auto mode = selectedPurchaseModeModel()) mode->selectedFrequency = frequency;
}

bool VDVIPMainInfo::isSubscription() const {
  auto mode = selectedPurchaseModeModel();
  return mode && mode->isSubscription;
}

bool VDVIPMainInfo::shouldShowCartButton() const {
  auto mode = selectedPurchaseModeModel();
  return mode ? mode->shouldShowCartButton : true;
}

Ref<VDVIPPrice> VDVIPMainInfo::price() const {
  auto mode = selectedPurchaseModeModel();
  return mode ? mode->price : price_;
}

Ref<VDVIPShipping> VDVIPMainInfo::shipping() const {
  auto mode = selectedPurchaseModeModel();
  return mode ? mode->shipping : shipping_;
}

Ref<VDVIPPayment> VDVIPMainInfo::payment() const {
  auto mode = selectedPurchaseModeModel();
  return mode ? mode->payment : payment_;
}

std::optional<platform::Decimal> VDVIPMainInfo::selectedQuantity() const {
  auto mode = selectedPurchaseModeModel();
  return mode ? mode->selectedQuantity : selectedQuantity_;
}

void VDVIPMainInfo::updateShipping(const Ref<VDVIPShipping>& shipping) {
  if (auto mode = selectedPurchaseModeModel()) mode->shipping = shipping;
  shipping_ = shipping;
}

void VDVIPMainInfo::updateSelectedQuantity(std::optional<platform::Decimal> quantity) {
  if (auto mode = selectedPurchaseModeModel()) mode->selectedQuantity = quantity;
  selectedQuantity_ = quantity;
}

// ---- Variations ----

void VDVIPMainInfo::selectVariantionFromVariationId(const std::optional<std::string>& wanted) {
  if (!wanted || !variations || !variationsAttributes) return;
  for (const auto& variation : *variations) {
    if (variation->variationId && std::to_string(*variation->variationId) == *wanted) {
      VDVIPVariationUtils::selectVariationsAttributesFromVariationAllAttribute(*variation, *variationsAttributes);
    }
  }
}

void VDVIPMainInfo::selectAttributesFromDeeplinking(const json::Array& records) {
  if (!variationsAttributes) return;
  for (const auto& record : records) {
    auto attributeId = vd_stringForKey(record, "attribute_id");
    auto valueId = vd_stringForKey(record, "value_id");
    if (!attributeId || !valueId) continue;
    VDVIPVariationUtils::selectVariationsAttributesFromAttributeIDValueIdVarionsAttributes(*attributeId, *valueId,
                                                                                           *variationsAttributes);
  }
}

std::vector<std::string> VDVIPMainInfo::picturesToShow() const {
  if (variations && !variations->empty() && variationsAttributes && !variationsAttributes->empty()) {
    auto variation =
        VDVIPVariationUtils::getVariationFromVariationsForSelectedAttributes(*variations, *variationsAttributes);
    if (variation) return variation->pictures;
  }
  return pictures;
}

std::vector<std::string> VDVIPMainInfo::picturesToShowForZoom() const {
  if (variations && !variations->empty() && variationsAttributes && !variationsAttributes->empty()) {
    auto variation =
        VDVIPVariationUtils::getVariationFromVariationsForSelectedAttributes(*variations, *variationsAttributes);
    if (variation) return variation->picturesForZoom;
  }
  return picturesForZoom;
}
