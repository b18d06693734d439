#include "VDCart/Presenters/VDCartPresenter.h"

#include "Foundation/Testing/Reset.h"
#include "Foundation/Threads/MainLoop.h"
#include "VDCart/Bundle/VDCartBundle.h"

VD_REGISTER_CLASS(VDCartBasePresenter, Object);
VD_REGISTER_CLASS(VDCartPresenter, VDCartBasePresenter);

namespace {

platform::Ref<VDCartModel>& globalCart() {
  static platform::Ref<VDCartModel> cart;
  return cart;
}

const bool gResetRegistration = [] {
  platform::registerReset("VDCartPresenter.lastGlobalCartModel", [] { globalCart() = nullptr; });
  return true;
}();

}  // namespace

VDCartPresenter::VDCartPresenter() : serviceManager_(VDCartServiceManager::sharedVDCartServiceManager()) {}

platform::Ref<VDCartModel> VDCartPresenter::lastGlobalCartModel() { return globalCart(); }

void VDCartPresenter::clearGlobalCartModel() { globalCart() = nullptr; }

void VDCartPresenter::viewDidLoad() {
  VDCartBasePresenter::viewDidLoad();
  if (auto v = view()) {
    v->setup();
    v->setupTabsWithLabels(getLabelsWithModel(cartModel_));
  }
  getCart();
}

void VDCartPresenter::viewWillAppear() {
  VDCartBasePresenter::viewWillAppear();
  if (auto global = globalCart(); global && global != cartModel_) setCartModel(global);
}

void VDCartPresenter::getCart() {
  platform::assertOnMainLoop();
  if (auto v = view()) v->showSpiner();
  if (cartLoad_) cartLoad_->invalidate();
  auto weak = weakSelf<VDCartPresenter>();
  uint64_t ticket = ++lastTicket_;
  cartLoad_ = serviceManager_->getCartSuccessFailureCancel(
      [weak, ticket](const platform::Ref<VDCartModel>& cart) {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->cartLoad_ = nullptr;
        presenter->applyAnsweredCart(ticket, cart);
        presenter->sendPageTrack();
        if (auto v = presenter->view()) v->stopSpiner();
      },
      [weak](const platform::Ref<VDCartServiceError>& error) {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->cartLoad_ = nullptr;
        if (auto v = presenter->view()) {
          v->showFullScreenError(error->error());
          v->stopSpiner();
        }
        presenter->updateMenu();
      },
      [weak](const platform::Ref<VDCartServiceError>&) {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->cartLoad_ = nullptr;
        if (auto v = presenter->view()) v->dismiss();
      });
}

void VDCartPresenter::applyAnsweredCart(uint64_t ticket, const platform::Ref<VDCartModel>& cart) {
  if (ticket < appliedTicket_) return;
  appliedTicket_ = ticket;
  setCartModel(cart);
}

void VDCartPresenter::setCartModel(const platform::Ref<VDCartModel>& cart) {
  cartModel_ = cart;
  VDCartTracker::setLoyaltyLevel(cart && cart->trackingInfo ? cart->trackingInfo->loyaltyLevel() : std::nullopt);
  globalCart() = cart;
  if (auto v = view()) v->setModel(cart);
  updateMenu();
}

void VDCartPresenter::updateMenu() {
  auto v = view();
  if (!v) return;
  v->updateTabsWithLabels(getLabelsWithModel(cartModel_));
  v->reloadData();
}

std::vector<std::string> VDCartPresenter::getLabelsWithModel(const platform::Ref<VDCartModel>& cart) const {
  if (!cart) return {"", ""};
  return {cart->activeItems->title.value_or(""), cart->savedItems->title.value_or("")};
}

long VDCartPresenter::pageForModel(const platform::Ref<VDCartItemModel>& item) {
  return item && item->activeItem ? VDCartPageCart : VDCartPageSavedForLater;
}

void VDCartPresenter::trackActionForActionModelItemModel(const platform::Ref<VDCartActionModel>& action,
                                                         const platform::Ref<VDCartItemModel>& item) {
  if (!action) return;
  long page = pageForModel(item);
  switch (action->actionType()) {
    case VDCartActionTypeBuyItem:
      return VDCartTracker::trackBuyItemPage(page);
    case VDCartActionTypeChangeList:
      return item && item->activeItem ? VDCartTracker::trackMoveToSaveListItem()
                                      : VDCartTracker::trackMoveToCartListItem();
    case VDCartActionTypeDelete:
      return VDCartTracker::trackDeleteItemPage(page);
    case VDCartActionTypeBuyCart:
      return VDCartTracker::trackBuyCart(cartModel_ ? cartModel_->trackingInfo->trackingDictionary : std::nullopt);
    default:
      return;
  }
}

void VDCartPresenter::tapOnActionWithModelItemModel(const platform::Ref<VDCartActionModel>& action,
                                                    const platform::Ref<VDCartItemModel>& item) {
  if (!action) return;
  trackActionForActionModelItemModel(action, item);
  switch (action->actionType()) {
    case VDCartActionTypeChangeList:
      return moveItem(item);
    case VDCartActionTypeDelete:
      return deleteItem(item);
    default:
      if (auto v = view(); v && action->target && !action->target->empty())
        v->pushViewControllerForURL(*action->target);
  }
}

void VDCartPresenter::changeItem(const platform::Ref<VDCartItemModel>& item, const Send& send,
                                 std::function<void(VDCartPresenter&)> after) {
  if (!item) return;
  item->isLoading = true;
  updateMenu();
  auto weak = weakSelf<VDCartPresenter>();
  uint64_t ticket = ++lastTicket_;
  auto service = send(
      [weak, item, ticket, after](const platform::Ref<VDCartModel>& cart) {
        item->isLoading = false;
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->applyAnsweredCart(ticket, cart);
        if (after) after(*presenter);
      },
      [weak, item](const platform::Ref<VDCartServiceError>& error) {
        item->isLoading = false;
        auto presenter = weak.lock();
        if (!presenter) return;
        if (auto v = presenter->view()) v->showSnackError(error->displayMessage());
        presenter->updateMenu();
      });
  if (service) return;
  // Nothing was sent (the item has no line id): nothing will answer.
  item->isLoading = false;
  updateMenu();
}

void VDCartPresenter::moveItem(const platform::Ref<VDCartItemModel>& item) {
  if (!item) return;
  bool toSaveList = item->activeItem;
  std::string line = item->identifier.value_or("");
  changeItem(item, [this, toSaveList, line](auto success, auto failure) {
    return serviceManager_->moveToSaveListAndItemWithIdSuccessFailure(toSaveList, line, success, failure);
  });
}

void VDCartPresenter::deleteItem(const platform::Ref<VDCartItemModel>& item) {
  if (!item) return;
  std::string line = item->identifier.value_or("");
  changeItem(
      item,
      [this, line](auto success, auto failure) {
        return serviceManager_->removeItemWithIdSuccessFailure(line, success, failure);
      },
      [item](VDCartPresenter& presenter) { presenter.showSnackForUndoRemoveItem(item); });
}

void VDCartPresenter::showSnackForUndoRemoveItem(const platform::Ref<VDCartItemModel>& item) {
  auto v = view();
  if (!v || !item || !item->itemId || item->itemId->empty()) return;
  auto weak = weakSelf<VDCartPresenter>();
  v->showSnackMessageActionTitleAction(
      VDCartBundle::localizedString("UNDO_TITLE"), VDCartBundle::localizedString("UNDO"), [weak, item] {
        auto presenter = weak.lock();
        if (!presenter) return;
        uint64_t ticket = ++presenter->lastTicket_;
        std::optional<int64_t> quantity = item->quantity ? item->quantity->selected : std::nullopt;
        (void)presenter->serviceManager_->addItemWithIdAndVariationIdAndQuantityInSaveListSuccessFailureCancel(
            *item->itemId, item->variationIdText(), quantity, !item->activeItem,
            [weak, ticket](const platform::Ref<VDCartModel>& cart) {
              if (auto p = weak.lock()) p->applyAnsweredCart(ticket, cart);
            },
            [weak](const platform::Ref<VDCartServiceError>& error) {
              auto p = weak.lock();
              if (!p) return;
              if (auto view = p->view()) view->showSnackError(error->displayMessage());
              p->updateMenu();
            },
            {});
      });
}

void VDCartPresenter::changeQuantityItemModel(int64_t quantity, const platform::Ref<VDCartItemModel>& item) {
  if (!item || (item->quantity && item->quantity->selected == quantity)) return;
  VDCartTracker::trackChangeQuantityItemPage(pageForModel(item));
  std::string line = item->identifier.value_or("");
  changeItem(item, [this, line, quantity](auto success, auto failure) {
    return serviceManager_->changeQuantityWithItemIdAndQuantitySuccessFailure(line, quantity, success, failure);
  });
}

void VDCartPresenter::tapOnDisclaimerView(const platform::Ref<VDCartDisclaimer>& disclaimer,
                                          const platform::Ref<platform::View>& anchor) {
  if (auto v = view(); v && disclaimer && disclaimer->needShowTooltip())
    v->showTooltipForViewMessageFooter(anchor, disclaimer->tooltipMessage, disclaimer->tooltipFooter);
}

void VDCartPresenter::tapOnInformationViewView(const platform::Ref<VDCartItemModel>& item,
                                               const platform::Ref<platform::View>& anchor) {
  auto label = item ? item->informationLabel : nullptr;
  if (auto v = view(); v && label && label->canShowTooltip())
    v->showTooltipForViewMessageFooter(anchor, label->tooltipMessage, label->tooltipFooter);
}

void VDCartPresenter::tapOnOpenNotificationItemModel(const platform::Ref<VDCartItemModel>& item) {
  VDCartTracker::trackOpenNotificationPage(pageForModel(item));
}

void VDCartPresenter::tapOnCloseNotificationItemModel(const platform::Ref<VDCartItemModel>& item) {
  if (!item) return;
  VDCartTracker::trackCloseNotificationPage(pageForModel(item));
  item->notificationsWasClosed = true;
  updateMenu();
  if (item->identifier && !item->identifier->empty())
    (void)serviceManager_->removeNotificationItemIdSuccessFailure(*item->identifier, {}, {});
}

void VDCartPresenter::tapOnBuyAction() {
  auto action = cartModel_ && cartModel_->summary ? cartModel_->summary->action : nullptr;
  if (!action || !action->target || action->target->empty()) return;
  VDCartTracker::trackBuyCart(cartModel_->trackingInfo->trackingDictionary);
  if (auto v = view()) v->pushViewControllerForURL(*action->target);
}

void VDCartPresenter::tapOnErrorViewAction() { getCart(); }

void VDCartPresenter::didChangeToMenuCart() {
  page_ = VDCartPageCart;
  sendPageTrack();
}

void VDCartPresenter::didChangeToSaved() {
  page_ = VDCartPageSavedForLater;
  sendPageTrack();
}

void VDCartPresenter::sendPageTrack() { VDCartTracker::trackCartPageViewPage(page_, cartModel_); }
