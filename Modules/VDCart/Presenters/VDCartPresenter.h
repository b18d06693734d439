#pragma once
// The cart screen's presenter: loads the cart through the cart service manager, keeps the cart on screen,
// tells its view what to show, runs every change of an item (remove with undo, move to the other list, new
// quantity, dismiss notices), opens targets by URL and reports to VDCartTracker.
//
//   auto presenter = std::make_shared<VDCartPresenter>();
//   presenter->setView(screen);            // held weakly; the screen owns the presenter
//   presenter->viewDidLoad();              // setup, tabs, then getCart
//
// Answers supersede: a newer cart load cancels the earlier one, and an answer to an operation older than the
// one whose cart is on screen is dropped, so a late answer never overwrites a newer cart. An item's isLoading
// clears whenever its operation ends: answered, failed, cancelled, or never sent.
//
// The last cart any presenter received is kept app-wide (lastGlobalCartModel) so a cart screen that comes
// back shows it; signing in or out and a change of site clear it (clearGlobalCartModel). Main loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Errors/Error.h"
#include "Foundation/Objects/Object.h"
#include "UI/Views/View.h"
#include "VDCart/Manager/VDCartServiceManager.h"
#include "VDCart/Utils/VDCartTracker.h"

// What every cart screen is to its presenter.
class VDCartBaseView {
 public:
  virtual ~VDCartBaseView() = default;
};

class VDCartViewProtocol : public VDCartBaseView {
 public:
  virtual void setup() = 0;
  virtual void setupTabsWithLabels(const std::vector<std::string>& labels) = 0;
  virtual void updateTabsWithLabels(const std::vector<std::string>& labels) = 0;
  virtual void reloadData() = 0;
  virtual void setModel(const platform::Ref<VDCartModel>& cart) = 0;
  virtual void showSnackMessageActionTitleAction(const std::string& message, const std::string& actionTitle,
                                                 std::function<void()> action) = 0;
  virtual void showSnackError(const std::string& message) = 0;
  virtual void showFullScreenError(const std::optional<platform::Error>& error) = 0;
  virtual void showSpiner() = 0;
  virtual void stopSpiner() = 0;
  virtual void showTooltipForViewMessageFooter(const platform::Ref<platform::View>& view,
                                               const std::optional<std::string>& message,
                                               const std::optional<std::string>& footer) = 0;
  virtual void dismiss() = 0;
  virtual void pushViewControllerForURL(const std::string& url) = 0;
};

class VDCartBasePresenter : public platform::Object {
  VD_OBJECT(VDCartBasePresenter)

 public:
  virtual void viewDidLoad() {}
  virtual void viewWillAppear() {}
  virtual void viewDidAppear() {}
  virtual void viewWillDisappear() {}
  virtual void viewDidDisappear() {}
};

class VDCartPresenter : public VDCartBasePresenter {
  VD_OBJECT(VDCartPresenter)

 public:
  VDCartPresenter();

  static platform::Ref<VDCartModel> lastGlobalCartModel();
  static void clearGlobalCartModel();

  std::shared_ptr<VDCartViewProtocol> view() const { return view_.lock(); }
  void setView(const std::weak_ptr<VDCartViewProtocol>& view) { view_ = view; }
  const std::shared_ptr<VDCartServiceManagerProtocol>& serviceManager() const { return serviceManager_; }
  void setServiceManager(std::shared_ptr<VDCartServiceManagerProtocol> manager) {
    serviceManager_ = std::move(manager);
  }
  const platform::Ref<VDCartModel>& cartModel() const { return cartModel_; }
  long page() const { return page_; }

  void viewDidLoad() override;
  void viewWillAppear() override;

  void getCart();
  void setCartModel(const platform::Ref<VDCartModel>& cart);
  void updateMenu();
  std::vector<std::string> getLabelsWithModel(const platform::Ref<VDCartModel>& cart) const;
  static long pageForModel(const platform::Ref<VDCartItemModel>& item);

  void tapOnActionWithModelItemModel(const platform::Ref<VDCartActionModel>& action,
                                     const platform::Ref<VDCartItemModel>& item);
  void changeQuantityItemModel(int64_t quantity, const platform::Ref<VDCartItemModel>& item);
  void tapOnDisclaimerView(const platform::Ref<VDCartDisclaimer>& disclaimer,
                           const platform::Ref<platform::View>& view);
  void tapOnInformationViewView(const platform::Ref<VDCartItemModel>& item, const platform::Ref<platform::View>& view);
  void tapOnOpenNotificationItemModel(const platform::Ref<VDCartItemModel>& item);
  void tapOnCloseNotificationItemModel(const platform::Ref<VDCartItemModel>& item);
  void tapOnBuyAction();
  void tapOnErrorViewAction();
  void didChangeToMenuCart();
  void didChangeToSaved();

  void moveItem(const platform::Ref<VDCartItemModel>& item);
  void deleteItem(const platform::Ref<VDCartItemModel>& item);
  void showSnackForUndoRemoveItem(const platform::Ref<VDCartItemModel>& item);
  void trackActionForActionModelItemModel(const platform::Ref<VDCartActionModel>& action,
                                          const platform::Ref<VDCartItemModel>& item);
  void sendPageTrack();

 private:
  // Runs a change of `item`: marks it loading, sends, and applies the new cart (then `after`) or shows the error.
  using Send = std::function<VDCartServiceManagerProtocol::Service(VDCartServiceManagerProtocol::CartBlock,
                                                                   VDCartServiceManagerProtocol::ErrorBlock)>;
  void changeItem(const platform::Ref<VDCartItemModel>& item, const Send& send,
                  std::function<void(VDCartPresenter&)> after = {});
  // The cart of an answer to the operation numbered `ticket`, unless a newer answer is already on screen.
  void applyAnsweredCart(uint64_t ticket, const platform::Ref<VDCartModel>& cart);

  std::weak_ptr<VDCartViewProtocol> view_;
  std::shared_ptr<VDCartServiceManagerProtocol> serviceManager_;
  platform::Ref<VDCartModel> cartModel_;
  long page_ = VDCartPageCart;
  platform::Ref<VDCartService> cartLoad_;
  uint64_t lastTicket_ = 0;
  uint64_t appliedTicket_ = 0;
};
