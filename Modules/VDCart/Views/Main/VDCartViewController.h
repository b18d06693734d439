#pragma once
// The cart screen, opened by "kelto://cart": the view half of VDCartPresenter. Two pages behind two tabs
// (the cart list and the saved-for-later list); each item row shows its title, quantity and one button per
// item action; the cart page has the buy button that opens the summary's target (the cart checkout).
//
// Accessibility identifiers: tabs "cart_tab" and "saved_tab", the rows' list "cart_items", an item's title
// "cart_item_<row>", its actions "cart_action_<row>_<n>", the buy button "cart_buy", the spinner
// "cart_spinner", the full-screen error "cart_error" with its retry button "cart_retry".
//
// Not yet here: the horizontally paged collection, the quantity picker, the actions sheet, the shipping
// destination steps and the tooltip (the tooltip request is ignored). Main loop only.

#include <optional>
#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/StackView.h"
#include "VDCart/Presenters/VDCartPresenter.h"

class VDCartViewController : public VDViewController, public VDCartViewProtocol {
  VD_OBJECT(VDCartViewController)

 public:
  VDCartViewController();
  std::string screenName() override { return "/cart"; }

  const platform::Ref<VDCartPresenter>& presenter() const { return presenter_; }
  const platform::Ref<VDCartModel>& cartModel() const { return cartModel_; }
  long currentPage() const { return currentPage_; }

  // VDCartViewProtocol
  void setup() override;
  void setupTabsWithLabels(const std::vector<std::string>& labels) override;
  void updateTabsWithLabels(const std::vector<std::string>& labels) override;
  void reloadData() override;
  void setModel(const platform::Ref<VDCartModel>& cart) override { cartModel_ = cart; }
  void showSnackMessageActionTitleAction(const std::string& message, const std::string& actionTitle,
                                         std::function<void()> action) override;
  void showSnackError(const std::string& message) override;
  void showFullScreenError(const std::optional<platform::Error>& error) override;
  void showSpiner() override;
  void stopSpiner() override;
  void showTooltipForViewMessageFooter(const platform::Ref<platform::View>& view,
                                       const std::optional<std::string>& message,
                                       const std::optional<std::string>& footer) override;
  void dismiss() override;
  void pushViewControllerForURL(const std::string& url) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  void showPage(long page);
  platform::Ref<platform::View> rowForItem(const platform::Ref<VDCartItemModel>& item, size_t row);

  platform::Ref<VDCartPresenter> presenter_;
  platform::Ref<VDCartModel> cartModel_;
  long currentPage_ = VDCartPageCart;
  platform::Ref<platform::StackView> content_;
  platform::Ref<platform::Button> cartLabel_;
  platform::Ref<platform::Button> savedLabel_;
  platform::Ref<platform::StackView> items_;
  platform::Ref<platform::Label> spinner_;
  platform::Ref<platform::StackView> errorView_;
  platform::Ref<platform::Button> buyButton_;
};
