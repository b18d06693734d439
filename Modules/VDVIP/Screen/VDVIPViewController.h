#pragma once
// The item page screen, the route "kelto://item?id=<item id>[&...]". It shows a provisional page built from
// the link at once (cards when the link carries enough, else the loading message "Cargando"), requests the
// whole page (GET /vips/<id>), lays the cards out in page order under the gallery, asks for the deferred
// sections (GET /vips/<id>/sections?ids=...) and appends their cards, then the denounce card. A failed page
// request shows the error view; its retry asks again (not for 4xx answers). An item id that is not a site id
// followed by digits is an error at once, and nothing is requested.
//
// Main loop. Every callback the screen hands out holds it weakly; the running request is cancelled when the
// screen goes away.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "KeltoSDK/LibraryComponents/ErrorView/VDGenericErrorViewProtocol.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Controls/Button.h"
#include "UI/Controls/ScrollView.h"
#include "UI/Layers/Layer.h"
#include "UI/Screens/BarButtonItem.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDVIP/Questions/VDVIPQuestionsHelper.h"
#include "VDVIP/Services/VDVIPService.h"
#include "VDVIP/Strategies/VDVIPClassifiedSectionsStrategy.h"
#include "VDVIP/Strategies/VDVIPSectionsStrategy.h"
#include "VDVIP/Tooltips/VDVIPModalTooltipView.h"
#include "VDVIP/Tracking/VDVIPAnalyticUtils.h"

class VDVIPViewController : public VDViewController,
                            public VDVIPController,
                            public VDVIPHorizontalItemsViewDelegate,
                            public VDVIPClassifiedSectionsStrategyDelegate,
                            public VDVIPNewQuestionDelegate {
  VD_OBJECT(VDVIPViewController)

 public:
  VDVIPViewController();
  ~VDVIPViewController() override;
  void initWithDictionary(const platform::json::Object& parameters) override;
  // What the route registry opened the screen with ("url", "params", "query").
  const platform::json::Object& routeParameters() const { return routeParameters_; }

  // --- VDVIPController ---------------------------------------------------------------------------------
  void showModalTooltipWithTargetViewMessage(const platform::Ref<platform::View>& target,
                                             const std::string& message) override;
  void showNavigationBarAnimated() override;
  platform::Ref<VDVIP> vipInfo() const override { return vipInfo_; }
  platform::Ref<VDVIPItem> item() const override { return item_; }
  std::shared_ptr<VDVIPHorizontalItemsViewDelegate> horizontalItemsViewDelegate() override;
  platform::Ref<VDViewController> screen() override { return self<VDViewController>(); }
  void horizontalItemsViewDidSelectItem(const VDVIPCarouselItem& item) override;

  // --- Page loading ------------------------------------------------------------------------------------
  void callVIPService();
  void vipDidSuccess(const platform::Ref<VDVIP>& page);
  bool hasToLoadAllView() const;
  void loadCommonInfo(bool placeholder);
  void loadBasicInfo();
  void showFullInfo();
  void addDenounceSectionIfNeeded();
  bool itemSellerIdIsEqualToUserId() const;
  void showNewsIfNeeded();
  void setUpPurchaseInfoSectionReference();
  void loadErrorView(const platform::Error& error);
  // The request headers and query of the page request (what callVIPService sends).
  VDVIPStringMap pageRequestHeaders() const;
  VDVIPStringMap pageRequestQuery() const;

  // --- State tests read ----------------------------------------------------------------------------------
  const VDVIPCards& views() const { return views_; }
  const platform::Ref<VDVIPSectionsStrategy>& sectionsStrategy() const { return sectionsStrategy_; }
  const platform::Ref<VDVIPBaseService>& vipService() const { return vipService_; }
  const platform::Ref<VDVIPPurchaseInfoSectionView>& purchaseSectionReference() const {
    return purchaseSectionReference_;
  }
  const platform::Ref<platform::View>& errorView() const { return errorView_; }
  const platform::Ref<platform::View>& imageGallery() const { return imageGallery_; }
  bool denounceButtonAdded() const { return denounceButtonAdded_; }
  bool bookmarkSelected() const { return bookmarkButton_ && bookmarkButton_->isSelected(); }
  const platform::Ref<platform::Button>& bookmarkButton() const { return bookmarkButton_; }

  // --- Actions and callbacks -----------------------------------------------------------------------------
  // The classified link completed with the item's seller, question template (when asked), first phone, source,
  // vertical and transactional flag; every value is encoded as a query value.
  std::string prepareURLWithParametersWithQuestionTemplate(const std::string& link, bool withTemplate) const override;
  void sectionsStrategyWantsToOpenDeeplink(const platform::Url& url) override;
  void vipLinkTappedWithId(const std::string& itemId);
  // --- VDVIPNewQuestionDelegate: the outcome of a question posted from the ask screen ---
  void didPostFinishWithQuestion(const platform::json::Value& question) override;
  void didFailPostWithQuestionError(const std::string& question, const platform::Error& error) override;
  void showPermissionIfNeeded() override;
  // The helper that showed the last question outcome (its retry posts through it).
  const platform::Ref<VDVIPQuestionsHelper>& sender() const { return sender_; }
  void horizontalItemsViewDidTapOnMoreItemsButton(const platform::Ref<VDVIPSection>& section);
  void carouselForModelItemsViewTapOnItem(const std::string& unitURL);
  void pushReview();
  // The banner: an official store's page, when it has one; the status banners do nothing.
  void tapOnBanner();
  // The tooltip bubble on screen, nothing when none.
  platform::Ref<VDVIPModalTooltipView> modalTooltip() const { return modalTooltip_.lock(); }
  void didUpdatePurchaseModeWithChangeDirection(unsigned direction);
  // A callback for the strategy that shows a variation's pictures in the gallery.
  std::function<void(const std::vector<std::string>&, const std::vector<std::string>&)> ownerVariationChangedBlock();
  const std::vector<std::string>& galleryPictures() const { return galleryPictures_; }

  // --- Layout and scrolling ------------------------------------------------------------------------------
  double statusBarHeight() const;
  // 0.52 × the screen height in `orientation` − the status bar − the navigation bar (orientation codes of
  // vdvip_sizeForOrientation).
  double calculateGalleryHeight(int orientation) const;
  void setUpGalleryHeightConstraint(int orientation);
  void scrollViewDidScroll();
  // Hands the visible rectangle to the buy box while the page's tooltip has not been seen.
  void checkTooltipHasDisplayed();
  void loadImageGallery(bool placeholder);
  void loadBanner();
  double initialGalleryHeight() const { return initialGalleryHeight_; }
  double galleryTop() const { return galleryTop_; }
  double galleryHeight() const { return galleryHeight_; }
  const platform::Ref<platform::View>& banner() const { return banner_; }
  const platform::Ref<platform::GradientLayer>& galleryGradient() const { return galleryGradient_; }
  bool fullscreenGalleryRequested() const { return fullscreenGalleryRequested_; }

  // --- Navigation bar --------------------------------------------------------------------------------------
  void createBarButtonItems();
  // Cart enabled: cart, search, favourite; else search, share, favourite (the first is the rightmost).
  void refreshNavigationBar();
  void configureCart();
  void search();
  void share();
  void bookmark();

  static const VDVIPCodeNames& statusNames();
  static const VDVIPCodeNames& buyingModeNames();

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void completeTrackBuilder(const platform::Ref<VDKeltodataTrackBuilder>& builder) override;
  bool shouldTrackPageView() override { return false; }
  bool shouldKeltodataTrackPageView() override { return true; }
  // Reload (2) once a server page is installed, else deferred (1): the first appearance sends nothing.
  uint64_t getKeltodataTrackMode() override { return vipInfo_ && vipInfo_->trackingInfo ? 2 : 1; }
  std::optional<VDAnalyticsCustomDimensions> getCustomDimensions() override;

 private:
  void createStrategy(int64_t vertical);
  void setupConstrains();
  void observeFavorites();
  void setFavoritesDelegate();
  void changeNavigationBarBookmarkStatus();
  void favoriteFailed(bool wasAdding);
  void favoriteCancelled(bool wasAdding);
  void dispatchDeferredSections();
  void addTrackPageViewOnGA();
  void keltodataTrackItemSend();
  void trackDeferredSections(const VDVIPSections& sections);
  void removeModalTooltip();
  void applyTooltipPreferences();

  platform::Ref<VDVIP> vipInfo_;
  platform::Ref<VDVIPItem> item_;
  VDVIPCards views_;
  platform::Ref<VDVIPSectionsStrategy> sectionsStrategy_;
  platform::Ref<VDVIPBaseService> vipService_;
  platform::Ref<VDVIPBasicInfoView> basicInfoView_;
  platform::Ref<VDVIPPurchaseInfoSectionView> purchaseSectionReference_;
  platform::Ref<platform::ScrollView> scrollView_;
  platform::Ref<platform::View> imageGallery_;
  platform::Ref<platform::View> errorView_;
  platform::Ref<platform::BarButtonItem> bookmarkNavBarButtonItem_;
  platform::Ref<platform::BarButtonItem> searchNavBarButtonItem_;
  platform::Ref<platform::BarButtonItem> shareTabBarItem_;
  platform::Ref<platform::BarButtonItem> cartBarButton_;
  platform::Ref<platform::Button> bookmarkButton_;
  std::optional<std::string> cartRegistrationToken_;
  std::weak_ptr<VDVIPFavoriteMethodDelegate> favoriteMethodDelegate_;
  bool denounceButtonAdded_ = false;
  platform::json::Object routeParameters_;
  std::vector<std::string> galleryPictures_;
  double initialGalleryHeight_ = 0;
  double galleryTop_ = 0;
  double galleryHeight_ = 0;
  platform::Ref<platform::View> banner_;
  platform::Ref<platform::GradientLayer> galleryGradient_;
  bool fullscreenGalleryRequested_ = false;
  platform::Ref<platform::LayoutConstraint> firstViewTopConstraint_;
  platform::Ref<platform::LayoutConstraint> bottomConstraint_;
  std::vector<std::string> galleryFullScreenPictures_;
  // The window holds the bubble; the screen only removes it.
  platform::Weak<VDVIPModalTooltipView> modalTooltip_;
  platform::Ref<VDVIPQuestionsHelper> sender_;
};
