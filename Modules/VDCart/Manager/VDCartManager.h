#pragma once
// The shopping cart as the screens outside the cart reach it: whether the cart is available, the cart button
// of their navigation bar, adding an item, and the badge.
//
//   auto cart = VDCartManager::sharedVDCartManagerInstance();
//   key_ = cart->addCallbackBlockForCarEnableDidChanged([weak](bool enabled) { ... relayout the bar ... });
//   item_ = cart->cartButtonItemTouchBlock([weak](const auto& screen) { ... push screen ... });
//   cart->addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel("VDA1", std::nullopt, 1, onAdded,
//                                                                   onFailed, onCancelled);
//   cart->removeCallbackBlockForCarEnableDidChanged(key_);   // when the screen goes away
//
// Availability (updateCartEnable): the remote flag "is_buyer_shopping_cart_enabled" is on AND (nobody is
// signed in, or the signed-in session's site equals the stored site). isCartEnable() is false until the first
// evaluation, which runs when the app becomes active, when the flags are updated (on the main loop), and when
// the stored site changes ("CountryChanged"). Every evaluation calls every registered callback with the
// result, changed or not, and refreshes the badge when the cart is available. A callback is never called at
// registration.
//
// Signing in or out ("VDRestClientLoginEndedNotification", "VDRestClientDidUserLogoutNotification")
// evaluates again and refreshes the badge; they and a change of site also forget the cart kept for the cart
// screens (VDCartPresenter::lastGlobalCartModel) and the loyalty level of the cart tracker.
//
// Adding (addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel, addItemsSuccessFailureCancel): through
// VDCartServiceManager, to the active list (never the saved-for-later list). Success: the success block (no
// argument), then the badge from the answer. Failure: the failure block with a VDCartServiceError whose custom
// message is the cart's "ERROR_ADD_PRODUCT" text, then the badge is fetched again. Cancel (a login the user
// gave up, or a cancel): the cancel block, when given. An empty item id or list sends nothing and calls nothing.
//
// The badge (refreshCartInfo): VDCartServiceManager::fetchCartInfo.
//
// Main loop only. Make it through sharedVDCartManagerInstance(); the program's entry calls load() so that it
// observes from start-up.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Json/Json.h"
#include "Foundation/Objects/Object.h"
#include "Foundation/Url/Url.h"
#include "UI/Screens/ViewController.h"
#include "VDCart/Models/VDCartModels.h"
#include "VDCart/Services/VDCartServiceError.h"
#include "VDCart/Views/VDCartBarButtonItem.h"

inline const std::string kVDCartFeatureFlag = "is_buyer_shopping_cart_enabled";
inline const std::string kVDCheckoutCompletedNotification = "CHECKOUT_COMPLETED_EVENT";

class VDCartManager : public platform::Object {
  VD_OBJECT(VDCartManager)

 public:
  using EnableBlock = std::function<void(bool enabled)>;
  using ScreenBlock = std::function<void(const platform::Ref<platform::ViewController>& screen)>;
  using SuccessBlock = std::function<void()>;
  using ErrorBlock = std::function<void(const platform::Ref<VDCartServiceError>& error)>;

  static platform::Ref<VDCartManager> sharedVDCartManagerInstance();
  // Makes the shared manager, so that it observes from now on.
  static void load();

  bool isCartEnable() const { return cartEnable_; }
  bool cartEnable() const { return cartEnable_; }

  // Stores the callback under a new UUID key and returns the key.
  std::string addCallbackBlockForCarEnableDidChanged(EnableBlock block);
  // Removes the callback of `key`; an unknown key does nothing.
  void removeCallbackBlockForCarEnableDidChanged(const std::string& key);

  // A new cart button; a touch makes the cart screen from the cart's link (not public) and hands it to
  // `block` when one is given.
  platform::Ref<VDCartBarButtonItem> cartButtonItemTouchBlock(ScreenBlock block);
  // "kelto://cart?"
  static std::optional<platform::Url> cartDeepLinkURL();

  void addItemWithIdAndVariationIdAndQuantitySuccessFailureCancel(const std::string& itemId,
                                                                  const std::optional<std::string>& variationId,
                                                                  const std::optional<int64_t>& quantity,
                                                                  SuccessBlock success, ErrorBlock failure,
                                                                  ErrorBlock cancel = {});

  void addItemsSuccessFailureCancel(const std::vector<platform::Ref<VDCartItem>>& items, SuccessBlock success,
                                    ErrorBlock failure, ErrorBlock cancel = {});

  void refreshCartInfo();
  void updateCartEnable();
  void setCartEnable(bool enabled);

  VDCartManager() = default;
  ~VDCartManager() override;

 private:
  void startObserving();
  void executeCartEnableChange();

  bool cartEnable_ = false;
  std::map<std::string, EnableBlock> blockDictionary_;
};
