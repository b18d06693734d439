#pragma once
// Everything the item page knows about the item itself: ids, title, price, pictures, status, buying mode,
// vertical, variations, shipping and payment summaries and flags. Filled from the page answer's
// "main_info" record (VDVIPMainInfo(record)) or, for the provisional page, field by field from a link's
// query (plain constructor, then the setters). Every card reads it; the purchase sections change only the
// user's selections (quantity, shipping, frequency, variation values). Main-loop object.
//
// Getters that depend on a purchase mode (price, shipping, payment, selectedQuantity, shouldShowCartButton
// and the subscription values) answer for the selected subscription tab when one is selected, else for the
// item itself.

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Text/Decimal.h"
#include "VDVIP/Model/VDVIPChromeModels.h"
#include "VDVIP/Model/VDVIPClassifiedModels.h"
#include "VDVIP/Model/VDVIPPrice.h"
#include "VDVIP/Model/VDVIPPurchaseModels.h"
#include "VDVIP/Model/VDVIPShippingModels.h"

enum VDVIPItemStatus : int64_t {
  VDVIPItemStatusUnknown = 0,
  VDVIPItemStatusActive = 1,
  VDVIPItemStatusNotYetActive = 2,
  VDVIPItemStatusPaymentRequired = 3,
  VDVIPItemStatusPaused = 4,
  VDVIPItemStatusClosed = 5,
  VDVIPItemStatusUnderReview = 6,
  VDVIPItemStatusInactive = 7,
};
enum VDVIPBuyingMode : int64_t {
  VDVIPBuyingModeUnknown = 0,
  VDVIPBuyingModeAuction = 1,
  VDVIPBuyingModeClassified = 2,
  VDVIPBuyingModeBuyItNow = 3,
};
enum VDVIPVertical : int64_t {
  VDVIPVerticalUnknown = 0,
  VDVIPVerticalCore = 1,
  VDVIPVerticalServices = 2,
  VDVIPVerticalMotors = 3,
  VDVIPVerticalRealEstate = 4,
};
enum VDVIPBookmarkPosition : int64_t {
  VDVIPBookmarkPositionNone = 0,
  VDVIPBookmarkPositionPrice = 1,
  VDVIPBookmarkPositionDisclaimer = 2,
};

class VDVIPItemOfficialStore : public platform::Object {
  VD_OBJECT(VDVIPItemOfficialStore)
 public:
  explicit VDVIPItemOfficialStore(platform::json::ObjectView record);
  std::optional<std::string> url;
  std::optional<std::string> storeName;  // "fantasy_name"
  std::optional<std::string> storeUrl;   // "logo_url"
  std::optional<int64_t> identifier;     // "official_store_id"
};

class VDVIPClassifiedAttribute : public platform::Object {
  VD_OBJECT(VDVIPClassifiedAttribute)
 public:
  static inline const std::string dictionaryLabelKey = "label";
  static inline const std::string dictionaryIconKey = "icon";
  VDVIPClassifiedAttribute() = default;
  explicit VDVIPClassifiedAttribute(platform::json::ObjectView record);
  std::optional<std::string> attributeLabel;
  std::optional<std::string> attributeIcon;
};

class VDVIPReviewsAttribute : public platform::Object {
  VD_OBJECT(VDVIPReviewsAttribute)
 public:
  explicit VDVIPReviewsAttribute(platform::json::ObjectView record);
  std::optional<std::string> attributeName;
};

class VDVIPMainInfo : public platform::Object {
  VD_OBJECT(VDVIPMainInfo)

 public:
  // Empty: every field empty, selectedQuantity nothing (the provisional page fills it from the link).
  VDVIPMainInfo() = default;
  // From the "main_info" record (or nothing: a main info whose fields are empty apart from quantity 1).
  explicit VDVIPMainInfo(platform::json::ObjectView record);

  // --- String forms ---------------------------------------------------------------------------------------
  void setBuyingModeString(const std::optional<std::string>& text);    // exact match
  void setStatusWithString(const std::optional<std::string>& text);    // lower-cased
  void setVerticalWithString(const std::optional<std::string>& text);  // exact match
  static VDVIPBookmarkPosition bookmarkPositionWithString(const std::optional<std::string>& text);

  // --- Tags and derived values ----------------------------------------------------------------------------
  bool hasTag(const std::string& tag) const;
  bool hasBPP() const { return hasTag("BPP"); }
  bool isFulfillment() const { return hasTag("FULFILLMENT"); }
  std::optional<std::string> getInternationalDeliveryMode() const;
  bool isBookmarkOnPrice() const { return bookmarkPosition <= VDVIPBookmarkPositionPrice; }
  bool isBookmarkOnDisclaimer() const { return bookmarkPosition == VDVIPBookmarkPositionDisclaimer; }
  bool hasDiscount() const;
  std::optional<std::string> localizableCondition() const;
  bool isReservationAvailable() const;
  bool isContractAvailable() const { return isTransactional && vertical == VDVIPVerticalServices; }
  // The payments-info page: the selected mode's payment url (with tabs), the payment's url, or the site's
  // web host with "/noindex/services/<itemId>/payments?noIndex=true".
  std::optional<std::string> getPaymentInfoURL() const;
  std::optional<std::string> paymentInfoURL() const { return getPaymentInfoURL(); }

  // --- Purchase modes ---------------------------------------------------------------------------------------
  platform::Ref<VDVIPPurchaseModeModel> selectedPurchaseModeModel() const;
  std::vector<VDVIPSubscriptionsFrequency> subscriptionsFrequencies() const;
  std::optional<VDVIPSubscriptionsFrequency> selectedSubscriptionFrequency() const;
  std::optional<std::string> selectedSubscriptionBuyButtonTitle() const;
  void didSelectSubscriptionFrequency(const VDVIPSubscriptionsFrequency& frequency);
  bool isSubscription() const;
  bool shouldShowCartButton() const;
  platform::Ref<VDVIPPrice> price() const;
  platform::Ref<VDVIPShipping> shipping() const;
  platform::Ref<VDVIPPayment> payment() const;
  std::optional<platform::Decimal> selectedQuantity() const;
  void setPrice(platform::Ref<VDVIPPrice> price) { price_ = std::move(price); }
  void updateShipping(const platform::Ref<VDVIPShipping>& shipping);
  void updateSelectedQuantity(std::optional<platform::Decimal> quantity);

  // --- Variations ---------------------------------------------------------------------------------------
  void selectVariantionFromVariationId(const std::optional<std::string>& variationId);
  void selectAttributesFromDeeplinking(const platform::json::Array& records);
  std::vector<std::string> picturesToShow() const;
  std::vector<std::string> picturesToShowForZoom() const;

  // --- Stored fields (the record's keys are in the .cpp) ----------------------------------------------------
  platform::json::Object subscriptionTrackingExtraData;
  bool hasSubscriptionTrackingExtraData = false;
  platform::Ref<VDVIPSubscriptionInfo> subscriptionInfo;
  std::optional<std::string> itemId;
  std::optional<std::string> siteId;
  std::optional<std::string> sellerId;
  std::optional<std::string> itemTitle;
  std::optional<std::string> priceContextMessage;
  std::optional<std::string> logo;
  std::optional<std::string> mainPicture;
  std::optional<std::string> mainPictureForZoom;
  double reviewsRating = 0;
  std::optional<std::string> reviewsLabel;
  std::optional<std::string> reviewsURL;
  VDVIPBookmarkPosition bookmarkPosition = VDVIPBookmarkPositionNone;
  platform::Ref<VDVIPReviewsAttribute> reviewsAttribute;
  std::optional<std::string> internationalDeliveryMode;
  std::optional<std::string> stopTimeMessage;
  VDVIPBuyingMode buyingMode = VDVIPBuyingModeUnknown;
  VDVIPVertical vertical = VDVIPVerticalUnknown;
  std::optional<std::string> itemCondition;
  std::optional<platform::json::Value> soldQuantity;
  std::optional<int64_t> availableQuantity;
  platform::Ref<VDVIPItemOfficialStore> officialStore;
  platform::Ref<VDVIPClassifiedAttribute> primaryAttributes;
  platform::Ref<VDVIPClassifiedAttribute> secondaryAttribute;
  platform::Ref<VDVIPShippingCalculatorData> shippingCalculatorData;
  platform::Ref<VDVIPAddToCart> addToCart;
  std::optional<VDVIPVariations> variations;
  std::optional<VDVIPVariationAttributes> variationsAttributes;
  platform::Ref<VDVIPPreselectedVariation> preselectedVariation;
  std::optional<std::string> soldQuantityString;
  std::optional<std::string> mainAttributes;
  std::optional<std::string> protectedBuyInfo;
  std::vector<std::string> pictures;
  std::vector<std::string> picturesForZoom;
  // Phones of the page answer. A link's "phones" value is never put here: numbers from outside the app are
  // not dialled.
  std::vector<std::string> phones;
  std::optional<std::string> questionTemplate;
  std::optional<platform::json::Array> attributesToSelect;
  int64_t numberOfVariations = 0;
  std::optional<std::string> variationId;
  VDVIPItemStatus status = VDVIPItemStatusUnknown;
  std::optional<std::vector<std::string>> tags;
  std::optional<std::string> itemUrl;  // "permalink"
  std::optional<std::string> url;
  std::optional<std::string> thumbnail;
  bool disabledQuestions = false;
  std::optional<std::string> loyaltyText;
  platform::Ref<VDVIPTooltipModel> tooltip;
  bool showMainActionOnDescription = false;
  platform::Ref<VDVIPClassifiedsMainActionModel> mainAction;
  bool deleteTooltipPreferences = false;
  std::optional<std::string> deleteTooltipPreferencesId;
  platform::Ref<VDVIPReturnModel> returnModel;
  platform::Ref<VDVIPCoordinationInfoModel> coordinationInfo;
  bool isTransactional = false;
  platform::Ref<VDVIPReservationInfoModel> reservationInfoModel;
  std::optional<std::string> reservationActionLabel;
  std::vector<platform::Ref<VDVIPSubscriptionsTabModel>> subscriptionTabs;

 private:
  void readVariations(platform::json::ObjectView record);
  void readReviews(platform::json::ObjectView record);

  platform::Ref<VDVIPPrice> price_;
  platform::Ref<VDVIPShipping> shipping_;
  platform::Ref<VDVIPPayment> payment_;
  std::optional<platform::Decimal> selectedQuantity_;
};
