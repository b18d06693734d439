#include "VDCart/Manager/VDCartServiceManager.h"

#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDCart/Bundle/VDCartBundle.h"
#include "VDCart/Views/VDCartBarButtonItem.h"
#include "VDNetworking/Session/VDRestClientManager.h"

VD_REGISTER_CLASS(VDCartServiceManager, Object);

namespace {

using Badge = std::optional<std::string>;

platform::Ref<VDCartServiceError> makeError(const std::optional<platform::Error>& error,
                                            const std::optional<std::string>& messageKey) {
  std::optional<std::string> message;
  if (messageKey) message = VDCartBundle::localizedString(*messageKey);
  return std::make_shared<VDCartServiceError>(error, message);
}

}  // namespace

platform::Ref<VDCartServiceManager> VDCartServiceManager::sharedVDCartServiceManager() {
  static platform::SharedInstance<VDCartServiceManager> instance("VDCartServiceManager");
  return instance.get();
}

bool VDCartServiceManager::takeBadgeTicket(uint64_t ticket) {
  if (ticket < appliedBadgeTicket_) return false;
  appliedBadgeTicket_ = ticket;
  return true;
}

void VDCartServiceManager::refreshCartInfoAnimated(const platform::Ref<VDCartInfoModel>& info, bool animated) {
  if (info && info->label) VDCartBarButtonItem::setCartItemsCountText(*info->label, animated);
}

VDCartServiceManager::Service VDCartServiceManager::runCartOperation(Service service, const Options& options,
                                                                     CartBlock success, ErrorBlock failure,
                                                                     ErrorBlock cancel) {
  platform::assertOnMainLoop();
  if (!service) return nullptr;
  auto weak = weakSelf<VDCartServiceManager>();
  uint64_t ticket = options.afterSuccess == Options::Badge::None ? 0 : nextBadgeTicket();
  service->setSuccessBlock([weak, ticket, options, success](const auto&, const platform::json::Object& answer) {
    auto cart = VDCartModel::modelWithDictionary(answer);
    if (success) success(cart);
    auto manager = weak.lock();
    if (!manager || options.afterSuccess == Options::Badge::None || !cart->badge || !manager->takeBadgeTicket(ticket))
      return;
    refreshCartInfoAnimated(cart->badge, options.afterSuccess == Options::Badge::FromCartAnimated);
  });
  service->setFailureBlock([weak, options, failure](const auto&, const std::optional<platform::Error>& error) {
    if (failure) failure(makeError(error, options.failureMessageKey));
    if (auto manager = weak.lock(); manager && options.fetchBadgeAfterFailure) manager->fetchCartInfo();
  });
  service->setCanceledBlock([cancel](const auto&, const std::optional<platform::Error>& error) {
    if (cancel) cancel(makeError(error, std::nullopt));
  });
  service->dispatch();
  return service;
}

VDCartServiceManager::Service VDCartServiceManager::getCartSuccessFailureCancel(CartBlock success, ErrorBlock failure,
                                                                                ErrorBlock cancel) {
  return runCartOperation(VDCartService::getCart(), {Options::Badge::FromCart, true, std::nullopt}, std::move(success),
                          std::move(failure), std::move(cancel));
}

VDCartServiceManager::Service VDCartServiceManager::removeItemWithIdSuccessFailure(const std::string& itemId,
                                                                                   CartBlock success,
                                                                                   ErrorBlock failure) {
  return runCartOperation(VDCartService::removeItemWithId(itemId),
                          {Options::Badge::FromCart, true, "ERROR_DELETE_PRODUCT"}, std::move(success),
                          std::move(failure));
}

VDCartServiceManager::Service VDCartServiceManager::removeNotificationItemIdSuccessFailure(const std::string& itemId,
                                                                                           CartBlock success,
                                                                                           ErrorBlock failure) {
  return runCartOperation(VDCartService::removeNotificationWithItemId(itemId), {}, std::move(success),
                          std::move(failure));
}

VDCartServiceManager::Service
VDCartServiceManager::addItemWithIdAndVariationIdAndQuantityInSaveListSuccessFailureCancel(
    const std::string& itemId, const std::optional<std::string>& variationId, const std::optional<int64_t>& quantity,
    bool inSaveList, CartBlock success, ErrorBlock failure, ErrorBlock cancel) {
  return runCartOperation(
      VDCartService::addItemWithIdAndVariationIdAndQuantityInSaveList(itemId, variationId, quantity, inSaveList),
      {Options::Badge::FromCartAnimated, true, "ERROR_ADD_PRODUCT"}, std::move(success), std::move(failure),
      std::move(cancel));
}

VDCartServiceManager::Service VDCartServiceManager::addItemsSuccessFailureCancel(
    const std::vector<platform::Ref<VDCartItem>>& items, CartBlock success, ErrorBlock failure, ErrorBlock cancel) {
  return runCartOperation(VDCartService::addItems(items), {Options::Badge::FromCartAnimated, true, "ERROR_ADD_PRODUCT"},
                          std::move(success), std::move(failure), std::move(cancel));
}

VDCartServiceManager::Service VDCartServiceManager::moveToSaveListAndItemWithIdSuccessFailure(bool toSaveList,
                                                                                              const std::string& itemId,
                                                                                              CartBlock success,
                                                                                              ErrorBlock failure) {
  return runCartOperation(
      VDCartService::moveToListWithNameAndItemWithId(toSaveList ? "saved_for_later" : "active", itemId),
      {Options::Badge::FromCart, true, toSaveList ? "ERROR_MOVE_SAVE" : "ERROR_MOVE_CART"}, std::move(success),
      std::move(failure));
}

VDCartServiceManager::Service VDCartServiceManager::changeQuantityWithItemIdAndQuantitySuccessFailure(
    const std::string& itemId, const std::optional<int64_t>& quantity, CartBlock success, ErrorBlock failure) {
  return runCartOperation(VDCartService::changeQuantityWithItemIdAndQuantity(itemId, quantity),
                          {Options::Badge::FromCart, true, "ERROR_CHANGE_QUANTITY"}, std::move(success),
                          std::move(failure));
}

VDCartServiceManager::Service VDCartServiceManager::changeShippingTypeValueSuccessFailure(
    const std::optional<std::string>& type, const std::optional<std::string>& value, CartBlock success,
    ErrorBlock failure) {
  return runCartOperation(VDCartService::changeShippingTypeValue(type, value), {}, std::move(success),
                          std::move(failure));
}

VDCartServiceManager::Service VDCartServiceManager::getCartInfoSuccessFailure(InfoBlock success, ErrorBlock failure) {
  auto service = VDCartService::getCartInfo();
  service->setSuccessBlock([success](const auto&, const platform::json::Object& answer) {
    if (success) success(std::make_shared<VDCartInfoModel>(&answer));
  });
  service->setFailureBlock([failure](const auto&, const std::optional<platform::Error>& error) {
    if (failure) failure(makeError(error, std::nullopt));
  });
  service->dispatch();
  return service;
}

VDCartServiceManager::Service VDCartServiceManager::getShippingOptionsForTypeSuccessFailure(const std::string& type,
                                                                                            OptionsBlock success,
                                                                                            ErrorBlock failure) {
  auto service = VDCartService::getShippingOptionsForType(type);
  service->setSuccessBlock([success](const auto&, const platform::json::Object& answer) {
    if (success) success(answer);
  });
  service->setFailureBlock([failure](const auto&, const std::optional<platform::Error>& error) {
    if (failure) failure(makeError(error, std::nullopt));
  });
  service->dispatch();
  return service;
}

void VDCartServiceManager::fetchCartInfo() {
  uint64_t ticket = nextBadgeTicket();
  if (!VDRestClientManager::sharedInstance()->session()) {
    (void)takeBadgeTicket(ticket);
    VDCartBarButtonItem::setCartItemsCountText("", false);
    return;
  }
  auto weak = weakSelf<VDCartServiceManager>();
  (void)getCartInfoSuccessFailure(
      [weak, ticket](const platform::Ref<VDCartInfoModel>& info) {
        auto manager = weak.lock();
        if (manager && manager->takeBadgeTicket(ticket)) refreshCartInfoAnimated(info, false);
      },
      {});
}
