#pragma once
// The base of every checkout screen (direct purchase and cart flows). By inheritance a screen gets:
//   - the flow's workflow manager (navigation stack, flow name, tracking status, analytics dimensions);
//   - the blocking loading overlay over the whole navigation controller (showLoadingView /
//     hideLoadingViewWithCloseBlock, see VDCheckoutCommonGenericLoadingView.h);
//   - a first-party page track whose path comes from the flow's table under "<flow>_<keltodataTrack()>",
//     carrying the flow's tracking status as it is at each send, and event tracks (sendTrackForEventCategoryPathKey);
//   - no opaque navigation bar, the dark-content status bar, and removal of its snackbar when it goes away;
//   - error presentation (full screen or snackbar, with a retry only when it makes sense) and the price footer.
//
//   class ReviewScreen : public VDCheckoutCommonViewController {
//     std::optional<std::string> keltodataTrack() override { return "review"; }
//   };
//   auto screen = VDCheckoutCommonViewController::initWithWorkflowManager<ReviewScreen>(manager);
//
// A missing track path is reported to the issue tracker as "KeltodataInvalidTrackException" and never raised.
// Main loop only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Text/Decimal.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Text/AttributedText.h"
#include "VDCheckout/Common/Model/VDCheckoutCommonError.h"
#include "VDCheckout/Common/Views/VDCheckoutCommonGenericLoadingView.h"
#include "VDCheckout/Common/Workflow/VDCheckoutCommonWorkflowManager.h"
#include "VDUI/ErrorView/VDGenericErrorView.h"
#include "VDUI/Snackbar/VDSnackbar.h"

class VDCheckoutCommonPriceFooterView;

inline const std::string kVDCheckoutInvalidTrackExceptionName = "KeltodataInvalidTrackException";

class VDCheckoutCommonViewController : public VDViewController {
  VD_OBJECT(VDCheckoutCommonViewController)

 public:
  VDCheckoutCommonViewController();

  // How every checkout screen is made: a new screen of class T holding the manager.
  template <class T = VDCheckoutCommonViewController>
  static platform::Ref<T> initWithWorkflowManager(platform::Ref<VDCheckoutCommonWorkflowManager> manager) {
    auto screen = std::make_shared<T>();
    screen->setManager(std::move(manager));
    return screen;
  }

  const platform::Ref<VDCheckoutCommonWorkflowManager>& manager() const { return manager_; }
  void setManager(platform::Ref<VDCheckoutCommonWorkflowManager> manager) { manager_ = std::move(manager); }
  // Another name for manager (the engine's).
  const platform::Ref<VDCheckoutCommonWorkflowManager>& workflowManager() const { return manager_; }
  void setWorkflowManager(platform::Ref<VDCheckoutCommonWorkflowManager> manager) { setManager(std::move(manager)); }
  const platform::Ref<VDCheckoutCommonGenericLoadingViewHandler>& loadingViewHandler() const {
    return loadingViewHandler_;
  }

  // --- Hooks ----------------------------------------------------------------------------------------------
  bool wantsOpaqueNavigationBar() override { return false; }
  bool shouldTrackPageView() override { return true; }
  uint64_t getKeltodataTrackMode() override { return 0; }
  std::optional<VDAnalyticsCustomDimensions> getCustomDimensions() override;
  // The platform's default style, 0 (dark content).
  virtual int preferredStatusBarStyle() { return 0; }
  // The screen's track key ("review", "congrats"); the base has none.
  virtual std::optional<std::string> keltodataTrack() { return std::nullopt; }

  // --- Tracking ------------------------------------------------------------------------------------------
  void completeTrackBuilder(const platform::Ref<VDKeltodataTrackBuilder>& builder) override;
  void createKeltodataTrackForKey(const std::optional<std::string>& key);
  void createKeltodataTrackWithPath(const std::optional<std::string>& path);
  // The path under "<flow>_<key>", or nothing (reported to the issue tracker).
  std::optional<std::string> keltodataPathForKey(const std::optional<std::string>& key);
  // The key's path, the category and the event joined by "/" (absent parts skipped); nothing when empty.
  std::optional<std::string> eventTrackPath(const std::optional<std::string>& event,
                                            const std::optional<std::string>& category,
                                            const std::optional<std::string>& pathKey);
  // Sends an event track with eventTrackPath at once (nothing for an empty path).
  void sendTrackForEventCategoryPathKey(const std::optional<std::string>& event,
                                        const std::optional<std::string>& category,
                                        const std::optional<std::string>& pathKey);
  // The page track with the flow's status as it is now (rebuilt at each send, not kept from the view's load).
  void trackPageViewOnKeltodata() override;

  // --- Loading --------------------------------------------------------------------------------------------
  void showLoadingView();
  void hideLoadingViewWithCloseBlock(std::function<void()> closeBlock);

  // --- Navigation groups -----------------------------------------------------------------------------------
  void vd_setWhiteColorNavArrow();
  void vd_setBlackNavArrow();
  // Takes this screen (every occurrence) out of the navigation stack without animation.
  void vd_removeCurrentViewControllerFromNavigationController();

  // --- Errors (VDCheckoutCommonViewControllerError.cpp) ------------------------------------------------------
  void showErrorViewAction(const VDCheckoutCommonError& error, std::function<void()> action);
  void showSnackbarAction(const VDCheckoutCommonError& error, std::function<void()> action);
  virtual platform::Ref<VDGenericErrorView> errorViewAction(const VDCheckoutCommonError& error,
                                                            std::function<void()> action);
  virtual platform::Ref<VDGenericErrorView> customErrorViewAction(const VDCheckoutCommonError& error,
                                                                  std::function<void()> action);
  virtual platform::Ref<VDSnackbar> snackBarAction(const VDCheckoutCommonError& error, std::function<void()> action);
  virtual platform::Ref<VDSnackbar> customSnackBarAction(const VDCheckoutCommonError& error,
                                                         std::function<void()> action);
  // The retry handed to the views: nothing without a callback or for an error that may not be retried.
  std::function<void()> actionError(std::function<void()> action, const VDCheckoutCommonError& error);
  const platform::Ref<VDGenericErrorView>& errorView() const { return errorView_; }
  void setErrorView(platform::Ref<VDGenericErrorView> view) { errorView_ = std::move(view); }
  const platform::Ref<VDSnackbar>& snackbar() const { return snackbar_; }
  void setSnackbar(platform::Ref<VDSnackbar> snackbar) { snackbar_ = std::move(snackbar); }

  // --- Price footer (VDCheckoutCommonViewControllerPriceFooter.cpp) ----------------------------------------------
  void loadPriceFooterWithTextPriceOriginalPriceCurrencyCouponAmountDiscountTitleEnableCouponLoad(
      const std::string& text, const platform::Decimal& price, const platform::Decimal& originalPrice,
      const std::optional<std::string>& currency, const std::optional<platform::Decimal>& couponAmount,
      const std::optional<std::string>& discountTitle, bool enableCouponLoad,
      std::function<void()> couponLoadActionBlock);
  // Here `price` is the price before the discount; the price to pay is price − coupon amount.
  void loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitleEnableCouponLoad(
      const std::string& text, const platform::Decimal& price, const std::optional<std::string>& currency,
      const std::optional<platform::Decimal>& couponAmount, const std::optional<std::string>& discountTitle,
      bool enableCouponLoad, std::function<void()> couponLoadActionBlock);
  void loadPriceFooterWithTextPriceCurrencyCouponAmountDiscountTitle(
      const std::string& text, const platform::Decimal& price, const std::optional<std::string>& currency,
      const std::optional<platform::Decimal>& couponAmount, const std::optional<std::string>& discountTitle);
  platform::AttributedText attributedPriceStringCurrency(const platform::Decimal& amount,
                                                         const std::optional<std::string>& currency);
  platform::AttributedText attributedOldPriceCurrency(const platform::Decimal& amount,
                                                      const std::optional<std::string>& currency);
  platform::AttributedText attributedDiscountAmountStringCurrency(const platform::Decimal& amount,
                                                                  const std::optional<std::string>& currency);
  void addConstraintsToFooter();
  const platform::Ref<VDCheckoutCommonPriceFooterView>& footer() const { return footer_; }
  void setFooter(platform::Ref<VDCheckoutCommonPriceFooterView> footer) { footer_ = std::move(footer); }
  platform::Ref<platform::View> topView() const { return topView_; }
  void setTopView(platform::Ref<platform::View> view) { topView_ = std::move(view); }

 protected:
  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

 private:
  platform::Ref<VDCheckoutCommonWorkflowManager> manager_;
  platform::Ref<VDCheckoutCommonGenericLoadingViewHandler> loadingViewHandler_;
  // The status entries last put on the page track, replaced at each send.
  std::vector<std::string> statusKeys_;
  void refreshPageTrackStatus();
  platform::Ref<VDGenericErrorView> errorView_;
  platform::Ref<VDSnackbar> snackbar_;
  platform::Ref<VDCheckoutCommonPriceFooterView> footer_;
  platform::Ref<platform::View> topView_;
  // Fonts of the footer's labels as they come from its layout, read before the footer restyles them.
  std::optional<platform::Font> priceFont_, oldPriceFont_, discountFont_;
};
