#include "VDVIP/Screen/VDVIPViewController.h"

#include "Foundation/Errors/Log.h"
#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDFullScreenGenericErrorView.h"
#include "KeltoSDK/LibraryComponents/ErrorView/VDGenericBannerErrorView.h"
#include "KeltoSDK/LibraryComponents/GA/VDSiteConfigManager.h"
#include "KeltoSDK/LibraryComponents/History/VDNavigationHistoryManager.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/VC+LoadingMessage/VDLoadingMessage.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Controls/Label.h"
#include "UI/Gestures/TapGestureRecognizer.h"
#include "UI/Screens/NavigationController.h"
#include "UI/Screens/NavigationItem.h"
#include "UI/SystemScreens/ActivityViewController.h"
#include "UI/Views/LayoutAnchor.h"
#include "UI/Views/VisualFormat.h"
#include "VDAuthentication/Manager/VDAuthenticationManager.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDCart/Manager/VDCartManager.h"
#include "VDKeltodata/Experiments/VDKeltodataExperiments.h"
#include "VDKeltodata/Tracks/VDKeltodataTrackBuilder.h"
#include "VDNetworking/Errors/VDNetworkingOperationError.h"
#include "VDNetworking/Session/VDRestClientManager.h"
#include "VDUI/Snackbar/VDSnackbar.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Routing/VDVIPRouteHandler.h"
#include "VDVIP/Tooltips/VDVIPTooltipManager.h"
#include "VDVIP/Tracking/VDVIPKeltodataTrackBuilder.h"
#include "VDVIP/Utils/VDVIPLinks.h"
#include "VDVIP/Utils/VDVIPShare.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VDVIP/Utils/VDVIPViewHelpers.h"

using platform::Ref;
namespace json = platform::json;

VD_REGISTER_CLASS(VDVIPViewController, VDViewController);

namespace {

constexpr double kGalleryHeightRatio = 0.75;  // the gallery is 3:4 of the screen's width
constexpr int kNewsSnackbarDuration = 2;

bool isPaymentParameter(const std::string& name) { return platform::text::lowercased(name).starts_with("payment"); }

// The link's query again, without the parameters whose names begin with "payment", each value encoded.
std::string withoutPaymentParameters(const std::string& query) {
  auto url = platform::Url::parse("kelto://item?" + query);
  if (!url) return "";
  vdvip::QueryPairs kept;
  for (const auto& item : url->queryItems()) {
    if (!isPaymentParameter(item.name)) kept.emplace_back(item.name, item.value.value_or(""));
  }
  return vdvip::encodedQuery(kept);
}

}  // namespace

VDVIPViewController::VDVIPViewController() {
  vipInfo_ = std::make_shared<VDVIP>();
  setHidesBottomBarWhenPushed(true);
}

VDVIPViewController::~VDVIPViewController() {
  if (auto bubble = modalTooltip_.lock()) bubble->removeFromSuperview();
  if (vipService_) vipService_->invalidate();
  if (cartRegistrationToken_) {
    VDCartManager::sharedVDCartManagerInstance()->removeCallbackBlockForCarEnableDidChanged(*cartRegistrationToken_);
  }
  platform::NotificationCenter::defaultCenter()->removeObserver(this);
}

const VDVIPCodeNames& VDVIPViewController::statusNames() {
  static const VDVIPCodeNames names = {{1, "active"}, {2, "not_yet_active"}, {3, "payment_required"}, {4, "paused"},
                                       {5, "closed"}, {6, "under_review"},   {7, "inactive"}};
  return names;
}

const VDVIPCodeNames& VDVIPViewController::buyingModeNames() {
  static const VDVIPCodeNames names = {{1, "auction"}, {2, "classified"}, {3, "buy_it_now"}};
  return names;
}

void VDVIPViewController::initWithDictionary(const json::Object& parameters) {
  VDViewController::initWithDictionary(parameters);
  routeParameters_ = parameters;
  const auto* query = json::objectFor(parameters, "query");
  vipInfo_ = VDVIP::vipWithQueryDictionary(query ? *query : json::Object{});
  VDVIPKeltodataTrackerHelper::setBillboardClickedPosition(vipInfo_->billboardClickedPosition);
}

// ---- Life cycle ----

void VDVIPViewController::viewDidLoad() {
  VDViewController::viewDidLoad();
  setScreenName("/VIP/ITEM/MAIN/");
  auto root = view();
  auto settings = platform::DeviceSettings::shared();
  scrollView_ = std::make_shared<platform::ScrollView>();
  scrollView_->setFrame(root->bounds());
  scrollView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  root->addSubview(scrollView_);
  imageGallery_ = std::make_shared<platform::View>(
      platform::Rect(0, 0, settings->screenWidth, settings->screenWidth * kGalleryHeightRatio));
  scrollView_->addSubview(imageGallery_);
  setUpGalleryHeightConstraint(1);
  platform::Weak<VDVIPViewController> scrolled = weakSelf<VDVIPViewController>();
  scrollView_->addContentOffsetObserver([scrolled](platform::ScrollView&, platform::Point) {
    if (auto self = scrolled.lock()) self->scrollViewDidScroll();
  });
  VDTestHelper::setAccessibilityIdForView("Image gallery", imageGallery_);
  VDTestHelper::setAccessibilityIdForView("Vip Container view", scrollView_);
  platform::Weak<VDVIPViewController> weak = weakSelf<VDVIPViewController>();
  createBarButtonItems();
  configureCart();
  VDNavigationHistoryManager::sharedNavigationHistoryInstance()->addItemWithItemId(vipInfo_->mainInfo->itemId);
  if (hasToLoadAllView()) {
    vd_showLoadingMessage(self<VDVIPViewController>(), VDVIPUtils::vipLocalizedString("Cargando"));
    imageGallery_->setHidden(true);
  } else {
    refreshNavigationBar();
    createStrategy(vipInfo_->mainInfo->vertical);
    loadCommonInfo(true);
    auto cards = sectionsStrategy_->getSectionsViewArray();
    views_.insert(views_.end(), cards.begin(), cards.end());
    setupConstrains();
  }
  observeFavorites();
}

void VDVIPViewController::viewWillAppear(bool animated) {
  VDViewController::viewWillAppear(animated);
  if (!vipService_) callVIPService();
}

void VDVIPViewController::viewWillDisappear(bool animated) {
  if (isMovingFromParent()) VDVIPKeltodataTrackerHelper::clearBillboardClickedPosition();
  VDViewController::viewWillDisappear(animated);
}

void VDVIPViewController::viewDidDisappear(bool animated) {
  VDViewController::viewDidDisappear(animated);
  removeModalTooltip();
}

void VDVIPViewController::removeModalTooltip() {
  if (auto bubble = modalTooltip_.lock()) bubble->removeFromSuperview();
  modalTooltip_.reset();
}

void VDVIPViewController::createStrategy(int64_t vertical) {
  if (sectionsStrategy_) return;
  sectionsStrategy_ = VDVIPSectionsStrategy::stategyWithVerticalForController(
      vertical, std::static_pointer_cast<VDVIPController>(self<VDVIPViewController>()));
  sectionsStrategy_->variationBlock = ownerVariationChangedBlock();
  setFavoritesDelegate();
}

void VDVIPViewController::observeFavorites() {
  auto center = platform::NotificationCenter::defaultCenter();
  auto me = self<VDVIPViewController>();
  platform::Weak<VDVIPViewController> weak = me;
  auto on = [&](const std::string& name, std::function<void(VDVIPViewController&)> handle) {
    center->addObserver(me, name, [weak, handle](const platform::Notification&) {
      if (auto self = weak.lock()) handle(*self);
    });
  };
  on(VDBookmarksManager::kFavoriteFailToAddNotification, [](auto& self) { self.favoriteFailed(true); });
  on(VDBookmarksManager::kFavoriteFailToRemoveNotification, [](auto& self) { self.favoriteFailed(false); });
  on(VDBookmarksManager::kFavoriteCancelAddNotification, [](auto& self) { self.favoriteCancelled(true); });
  on(VDBookmarksManager::kFavoriteCancelRemoveNotification, [](auto& self) { self.favoriteCancelled(false); });
  on(VDBookmarksManager::kFavoriteAddedSuccessfullyNotification,
     [](auto& self) { self.changeNavigationBarBookmarkStatus(); });
  on(VDBookmarksManager::kFavoriteRemovedSuccessfullyNotification,
     [](auto& self) { self.changeNavigationBarBookmarkStatus(); });
}

void VDVIPViewController::favoriteFailed(bool wasAdding) {
  auto delegate = favoriteMethodDelegate_.lock();
  if (delegate) {
    if (wasAdding) {
      delegate->didFailAddingFavorite();
    } else {
      delegate->didFailRemovingFavorite();
    }
  }
  if (bookmarkButton_) bookmarkButton_->setSelected(!wasAdding);
  auto shown = VDSnackbar::showWithTitleTypeDuration(VDVIPUtils::vipLocalizedString("VIP_CONECTION_ERROR"),
                                                     VDSnackbarType::defaultType(), 1);
  (void)shown;  // the kit keeps it on screen
}

void VDVIPViewController::favoriteCancelled(bool wasAdding) {
  if (bookmarkButton_) bookmarkButton_->setSelected(!wasAdding);
  auto delegate = favoriteMethodDelegate_.lock();
  if (!delegate) return;
  if (wasAdding) {
    delegate->didCancelAddFavorite();
  } else {
    delegate->didCancelRemoveFavorite();
  }
}

void VDVIPViewController::setFavoritesDelegate() {
  if (!sectionsStrategy_) return;
  if (auto classified = std::dynamic_pointer_cast<VDVIPClassifiedSectionsStrategy>(sectionsStrategy_)) {
    classified->delegate =
        std::static_pointer_cast<VDVIPClassifiedSectionsStrategyDelegate>(self<VDVIPViewController>());
  }
  favoriteMethodDelegate_ = std::static_pointer_cast<VDVIPFavoriteMethodDelegate>(sectionsStrategy_);
  sectionsStrategy_->checkFavoriteStatus();
}

void VDVIPViewController::changeNavigationBarBookmarkStatus() {
  if (bookmarkButton_) bookmarkButton_->setSelected(!bookmarkButton_->isSelected());
}

// ---- Navigation bar ----

namespace {

platform::Ref<platform::Button> barButton(const std::string& image, double extraWidth) {
  auto button = std::make_shared<platform::Button>();
  button->setImageName(image);
  button->setTintColor(platform::Color::rgba(0.2, 0.2, 0.2, 1));
  button->setAccessibilityIdentifier(image);
  button->setFrame({0, 0, 24 + extraWidth, platform::DeviceSettings::shared()->navigationBarHeight});
  return button;
}

}  // namespace

void VDVIPViewController::createBarButtonItems() {
  platform::Weak<VDVIPViewController> weak = weakSelf<VDVIPViewController>();
  auto act = [weak](void (VDVIPViewController::*call)()) {
    return [weak, call](platform::Control&) {
      if (auto self = weak.lock()) ((*self).*call)();
    };
  };
  auto searchButton = barButton("VDVIPSearch_ico", 10);
  searchButton->addAction(platform::ControlEvent::TouchUpInside, act(&VDVIPViewController::search));
  searchNavBarButtonItem_ = platform::BarButtonItem::withCustomView(searchButton);
  bookmarkButton_ = barButton("VDVIPNavigationBookmark", 20);
  bookmarkButton_->setImageName("VDVIPNavigationBookmarkOn", platform::ControlState::Selected);
  bookmarkButton_->addAction(platform::ControlEvent::TouchUpInside, act(&VDVIPViewController::bookmark));
  bookmarkButton_->setSelected(VDBookmarksManager::sharedBookmarksInstance()->isAFavorite(vipInfo_->mainInfo->itemId));
  bookmarkNavBarButtonItem_ = platform::BarButtonItem::withCustomView(bookmarkButton_);
  auto shareButton = barButton("VDVIPShareIcon", 10);
  shareButton->addAction(platform::ControlEvent::TouchUpInside, act(&VDVIPViewController::share));
  shareTabBarItem_ = platform::BarButtonItem::withCustomView(shareButton);
  cartBarButton_ = VDCartManager::sharedVDCartManagerInstance()->cartButtonItemTouchBlock(
      [weak](const Ref<platform::ViewController>& cart) {
        auto self = weak.lock();
        if (self && cart && self->navigationController()) self->navigationController()->pushViewController(cart, true);
      });
}

void VDVIPViewController::refreshNavigationBar() {
  std::vector<Ref<platform::BarButtonItem>> items;
  if (VDCartManager::sharedVDCartManagerInstance()->isCartEnable()) {
    items = {cartBarButton_, searchNavBarButtonItem_, bookmarkNavBarButtonItem_};
  } else {
    items = {searchNavBarButtonItem_, shareTabBarItem_, bookmarkNavBarButtonItem_};
  }
  std::erase(items, nullptr);
  navigationItem()->setRightBarButtonItems(std::move(items));
}

void VDVIPViewController::configureCart() {
  platform::Weak<VDVIPViewController> weak = weakSelf<VDVIPViewController>();
  cartRegistrationToken_ =
      VDCartManager::sharedVDCartManagerInstance()->addCallbackBlockForCarEnableDidChanged([weak](bool) {
        if (auto self = weak.lock()) self->refreshNavigationBar();
      });
}

void VDVIPViewController::search() {
  auto screen = VDRouter::router()->viewControllerForURLIsPublic(platform::Url::parse("kelto://search/input"), false);
  if (!screen) return;
  auto navigation = platform::NavigationController::withRoot(screen);
  navigation->setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
  presentViewController(navigation, true);
}

void VDVIPViewController::share() {
  if (auto sheet = vdvip_shareSheetForItem(*vipInfo_->mainInfo)) presentViewController(sheet, true);
}

void VDVIPViewController::bookmark() {
  if (!bookmarkButton_ || !sectionsStrategy_) return;
  bool favorite = bookmarkButton_->isSelected();
  if (auto delegate = favoriteMethodDelegate_.lock()) delegate->setFavoriteSelected(!favorite);
  if (favorite) {
    sectionsStrategy_->removeFromFavoritesFrom(VDVIPFavoriteOriginNavigationBar);
  } else {
    sectionsStrategy_->addToFavoritesFrom(VDVIPFavoriteOriginNavigationBar);
  }
}

// ---- Page request ----

bool VDVIPViewController::hasToLoadAllView() const {
  const auto& info = vipInfo_ ? vipInfo_->mainInfo : nullptr;
  if (!info || !info->itemId || !info->itemTitle || !info->price() || !info->price()->amount) return true;
  return info->buyingMode == VDVIPBuyingModeUnknown || info->vertical == VDVIPVerticalUnknown ||
         info->status == VDVIPItemStatusUnknown;
}

VDVIPStringMap VDVIPViewController::pageRequestQuery() const {
  VDVIPStringMap query;
  auto destination = VDCoreUserDefaults::coreUserDefaults()->shippingDestination();
  if (destination && !VDVIPShippingUtil::isNullOrEmpty(destination->destinationKey()) &&
      !VDVIPShippingUtil::isNullOrEmpty(destination->destinationKeyTypeName())) {
    query["destination_key"] = *destination->destinationKey();
    query["destination_key_type"] = *destination->destinationKeyTypeName();
  }
  if (vipInfo_->source && !vipInfo_->source->empty()) query["source"] = *vipInfo_->source;
  auto tooltips = VDVIPTooltipManager::sharedManager();
  auto stored = tooltips->getTooltipsFromLocalStorage();
  if (stored && !stored->empty()) {
    if (auto shown = tooltips->getFormatedStringTooltipsFromLocalStorageForCurrentUser()) {
      query["showed_tooltips"] = *shown;
    }
  }
  return query;
}

VDVIPStringMap VDVIPViewController::pageRequestHeaders() const {
  VDVIPStringMap headers;
  if (!vipInfo_->urlString || vipInfo_->urlString->empty()) return headers;
  // The link's own query, rebuilt value by value; a signed-in buyer's payment choices stay out of it.
  bool signedIn = VDAuthenticationManager::sharedInstance()->getSession() != nullptr;
  headers["X-Deeplink"] = VDVIPRouteHandler::urlBaseString() +
                          (signedIn ? withoutPaymentParameters(*vipInfo_->urlString) : *vipInfo_->urlString);
  return headers;
}

void VDVIPViewController::callVIPService() {
  const auto& itemId = vipInfo_->mainInfo->itemId;
  if (!VDVIPUtils::isValidItemId(itemId)) {
    vd_hideLoadingMessage(self<VDVIPViewController>());
    platform::Error error(platform::kURLErrorDomain, platform::URLError::kBadURL,
                          "The item link has no valid item id.");
    error.userInfo[VDNetworkingOperationErrorStatusCode] = 400;  // nothing to retry
    loadErrorView(error);
    return;
  }
  auto service = VDVIPService::vipServiceWithItemIdQueryParamsHeader(*itemId, pageRequestQuery(), pageRequestHeaders());
  platform::Weak<VDVIPViewController> weak = weakSelf<VDVIPViewController>();
  service->setSuccessBlock([weak](const VDVIPBaseService::ServiceRef&, const std::any& result) {
    auto self = weak.lock();
    const auto* page = std::any_cast<Ref<VDVIP>>(&result);
    if (!self || !page || !*page) return;
    vd_hideLoadingMessage(self);
    self->item_ = std::make_shared<VDVIPItem>(*(*page)->mainInfo);
    self->vipDidSuccess(*page);
  });
  service->setFailureBlock([weak](const VDVIPBaseService::ServiceRef&, const platform::Error& error) {
    auto self = weak.lock();
    if (!self) return;
    vd_hideLoadingMessage(self);
    self->loadErrorView(error);
  });
  vipService_ = service;
  service->dispatch();
}

void VDVIPViewController::vipDidSuccess(const Ref<VDVIP>& page) {
  auto old = vipInfo_;
  auto oldStatus = old->mainInfo->status;
  page->source = old->source;
  page->billboardClickedPosition = old->billboardClickedPosition;
  if (hasToLoadAllView()) {
    imageGallery_->setHidden(false);
    auto variationId = old->mainInfo->variationId;
    vipInfo_ = page;
    page->mainInfo->selectVariantionFromVariationId(variationId);
    createStrategy(page->mainInfo->vertical);
    loadCommonInfo(false);
  } else {
    if (old->mainInfo->attributesToSelect)
      page->mainInfo->selectAttributesFromDeeplinking(*old->mainInfo->attributesToSelect);
    vipInfo_ = page;
    if (basicInfoView_) basicInfoView_->setVipInfo(page);
    if (oldStatus != page->mainInfo->status && page->mainInfo->status != VDVIPItemStatusActive) {
      auto copy = views_;
      for (const auto& card : copy) {
        if (!card->isVisibleOnDisabledVIP()) VDVIPSectionsStrategy::removeSectionViewFromArrayViews(card, views_);
      }
      setupConstrains();
    }
    if (basicInfoView_) basicInfoView_->refreshViewInfo();
    loadImageGallery(false);
    loadBanner();
  }
  setFavoritesDelegate();
  addTrackPageViewOnGA();
  keltodataTrackItemSend();
  showFullInfo();
  dispatchDeferredSections();
  showNewsIfNeeded();
  applyTooltipPreferences();
  if (sectionsStrategy_->needshowTooltip()) sectionsStrategy_->showTooltip();
}

void VDVIPViewController::applyTooltipPreferences() {
  const auto& info = *vipInfo_->mainInfo;
  auto tooltips = VDVIPTooltipManager::sharedManager();
  if (info.tooltip && info.tooltip->tooltipId) tooltips->resetTooltipHasDisplayed(*info.tooltip->tooltipId);
  if (info.deleteTooltipPreferences) {
    tooltips->removeAllTooltipsFromLocalStorage();
  } else if (vdvip_nonEmpty(info.deleteTooltipPreferencesId)) {
    tooltips->removeTooltipByIdFromLocalStorage(*info.deleteTooltipPreferencesId);
  }
}

void VDVIPViewController::dispatchDeferredSections() {
  auto ids = sectionsStrategy_->sectionsForDeferredLoading();
  if (ids.empty()) {
    addDenounceSectionIfNeeded();
    return;
  }
  auto service = VDVIPService::vipServiceForSectionsIdsVipObject(ids, vipInfo_);
  platform::Weak<VDVIPViewController> weak = weakSelf<VDVIPViewController>();
  service->setSuccessBlock([weak](const VDVIPBaseService::ServiceRef&, const std::any& result) {
    auto self = weak.lock();
    if (!self) return;
    const auto* added = std::any_cast<VDVIPSections>(&result);
    VDVIPSections sections = added ? *added : VDVIPSections{};
    auto cards = self->sectionsStrategy_->sectionsViewsFromArrayCheckExistence(sections, false);
    if (!cards.empty()) {
      self->views_.insert(self->views_.end(), cards.begin(), cards.end());
      self->setUpPurchaseInfoSectionReference();
    }
    self->addDenounceSectionIfNeeded();
    self->trackDeferredSections(sections);
  });
  service->setFailureBlock([weak](const VDVIPBaseService::ServiceRef&, const platform::Error&) {
    if (auto self = weak.lock()) self->addDenounceSectionIfNeeded();
  });
  vipService_ = service;
  service->dispatch();
}

// ---- Cards ----

void VDVIPViewController::loadCommonInfo(bool placeholder) {
  loadImageGallery(placeholder);
  loadBanner();
  loadBasicInfo();
}

void VDVIPViewController::loadBasicInfo() {
  basicInfoView_ = VDVIPSectionView::make<VDVIPBasicInfoView>(vipInfo_, nullptr);
  basicInfoView_->favoriteBlock = sectionsStrategy_->getFavoritesTappedBlock();
  platform::Weak<VDVIPViewController> weak = weakSelf<VDVIPViewController>();
  basicInfoView_->reviewsBlock = [weak] {
    if (auto self = weak.lock()) self->pushReview();
  };
  basicInfoView_->purchaseModeBlock = [weak](int direction) {
    if (auto self = weak.lock()) self->didUpdatePurchaseModeWithChangeDirection(static_cast<unsigned>(direction));
  };
  views_.push_back(basicInfoView_);
  setFavoritesDelegate();
  if (vipInfo_->mainInfo->status != VDVIPItemStatusActive) return;
  auto preloaded = sectionsStrategy_->viewsForPreLoading();
  views_.insert(views_.end(), preloaded.begin(), preloaded.end());
}

void VDVIPViewController::showFullInfo() {
  sectionsStrategy_->questionDelegate = weakSelf<platform::Object>();
  sectionsStrategy_->reloadPreloadedViews();
  sectionsStrategy_->reloadPlaceholderCardsWithCardViews(views_);
  auto cards = sectionsStrategy_->getSectionsViewArray();
  views_.insert(views_.end(), cards.begin(), cards.end());
  auto ordered = sectionsStrategy_->organizeSectionViews(views_);
  for (const auto& card : views_) card->removeFromSuperview();
  views_ = ordered;
  setUpPurchaseInfoSectionReference();
  setupConstrains();
  refreshNavigationBar();
}

void VDVIPViewController::setupConstrains() {
  if (!scrollView_) return;
  const double collapse = platform::DeviceSettings::shared()->navigationBarHeight;
  double width = platform::DeviceSettings::shared()->screenWidth;
  double y = collapse + initialGalleryHeight_;
  Ref<VDVIPSectionView> previous;
  for (const auto& card : views_) {
    auto margins = card->margins();
    if (card->superview() != scrollView_) {
      card->removeFromSuperview();
      // Constraints of its earlier place go with it.
      std::vector<Ref<platform::LayoutConstraint>> stale;
      for (const auto& c : scrollView_->constraints()) {
        if (c->firstItem() == card || c->secondItem() == card) stale.push_back(c);
      }
      for (const auto& c : stale) scrollView_->removeConstraint(c.get());
      scrollView_->addSubview(card);
      auto horizontal = platform::activateVisualFormats({"H:|-(leftMargin)-[currentView]-(rightMargin)-|"},
                                                        {{"leftMargin", margins.left}, {"rightMargin", margins.right}},
                                                        {{"currentView", card}});
      if (!horizontal.ok()) platform::assertionFailure(horizontal.error().localizedDescription());
      if (!previous) {
        firstViewTopConstraint_ =
            platform::LayoutConstraint::make(card, platform::LayoutAttribute::Top, platform::LayoutRelation::Equal,
                                             scrollView_, platform::LayoutAttribute::Top, 1, y);
        platform::activateConstraints({firstViewTopConstraint_});
      } else {
        platform::activateConstraints(
            {platform::topAnchor(card).constraintEqualToAnchor(platform::bottomAnchor(previous), margins.top)});
      }
    }
    if (previous) y += margins.top;
    card->setFrame({margins.left, y, width - margins.horizontal(), card->frame().height()});
    y += card->frame().height();
    previous = card;
  }
  if (bottomConstraint_) platform::deactivateConstraints({bottomConstraint_});
  bottomConstraint_ = nullptr;
  if (previous) {
    bottomConstraint_ =
        platform::bottomAnchor(previous).constraintEqualToAnchor(platform::bottomAnchor(scrollView_), -10);
    platform::activateConstraints({bottomConstraint_});
    y += 10;
  }
  scrollView_->setContentSize({width, y});
}

// ---- Gallery, scrolling and banner ----

double VDVIPViewController::statusBarHeight() const { return platform::DeviceSettings::shared()->statusBarHeight; }

double VDVIPViewController::calculateGalleryHeight(int orientation) const {
  constexpr double kGalleryScreenRatio = 0.52;
  return kGalleryScreenRatio * vdvip_screenSizeForOrientation(orientation).height - statusBarHeight() -
         platform::DeviceSettings::shared()->navigationBarHeight;
}

void VDVIPViewController::setUpGalleryHeightConstraint(int orientation) {
  initialGalleryHeight_ = calculateGalleryHeight(orientation);
  if (firstViewTopConstraint_) {
    firstViewTopConstraint_->setConstant(platform::DeviceSettings::shared()->navigationBarHeight +
                                         initialGalleryHeight_);
  }
  scrollViewDidScroll();
}

void VDVIPViewController::scrollViewDidScroll() {
  if (!scrollView_ || !imageGallery_) return;
  const double y = scrollView_->contentOffset().y;
  const double collapse = platform::DeviceSettings::shared()->navigationBarHeight;
  constexpr double kPullToFullscreen = -120;
  if (y > collapse) {
    galleryTop_ = y;
    galleryHeight_ = std::max(initialGalleryHeight_ - y + collapse, 0.0);
  } else if (y >= 0) {
    galleryTop_ = collapse;
    galleryHeight_ = initialGalleryHeight_;
  } else {
    galleryTop_ = collapse + y;
    galleryHeight_ = initialGalleryHeight_ - y;
  }
  imageGallery_->setFrame({0, galleryTop_, platform::DeviceSettings::shared()->screenWidth, galleryHeight_});
  if (y < kPullToFullscreen) fullscreenGalleryRequested_ = true;
  checkTooltipHasDisplayed();
}

void VDVIPViewController::checkTooltipHasDisplayed() {
  const auto& tooltip = vipInfo_->mainInfo->tooltip;
  if (!tooltip || !vdvip_nonEmpty(tooltip->tooltipId) || !purchaseSectionReference_) return;
  if (VDVIPTooltipManager::sharedManager()->tooltipHasDisplayed(*tooltip->tooltipId)) return;
  platform::Rect visible(scrollView_->contentOffset().x, scrollView_->contentOffset().y, scrollView_->frame().width(),
                         scrollView_->frame().height());
  purchaseSectionReference_->checkIfTooltipIsVisibleWithId(visible, *tooltip->tooltipId);
}

void VDVIPViewController::loadImageGallery(bool placeholder) {
  const auto& info = *vipInfo_->mainInfo;
  auto pictures = info.picturesToShow();
  galleryFullScreenPictures_ = info.picturesToShowForZoom();
  if (pictures.empty() && info.mainPicture) {
    pictures = {*info.mainPicture};
    galleryFullScreenPictures_ =
        info.mainPictureForZoom ? std::vector<std::string>{*info.mainPictureForZoom} : std::vector<std::string>{};
  }
  galleryPictures_ = pictures;
  if (pictures.empty()) return;  // the gallery shows its (placeholder) empty state
  if (info.officialStore && !galleryGradient_) {
    galleryGradient_ = std::make_shared<platform::GradientLayer>();
    galleryGradient_->setColors({platform::Color::rgba(0.3, 0.3, 0.3, 0.5), platform::Color::rgba(1, 1, 1, 0)});
    galleryGradient_->setLocations({0.0, 1.0});
    galleryGradient_->setFrame({0, 0, platform::DeviceSettings::shared()->screenWidth, 0.4 * initialGalleryHeight_});
    imageGallery_->layer()->addSublayer(galleryGradient_);
  }
  if (info.status != VDVIPItemStatusActive) {
    imageGallery_->layer()->setBackgroundColor(platform::Color::black());
    imageGallery_->layer()->setOpacity(0.83);
  }
}

void VDVIPViewController::loadBanner() {
  if (banner_) banner_->removeFromSuperview();
  banner_ = nullptr;
  const auto& info = *vipInfo_->mainInfo;
  std::string title;
  std::string subtitle;
  if (info.status == VDVIPItemStatusClosed) {
    title = VDVIPUtils::vipLocalizedString("vip_item_closed");
    subtitle = info.stopTimeMessage.value_or("");
  } else if (info.status == VDVIPItemStatusNotYetActive) {
    title = VDVIPUtils::vipLocalizedString("vip_item_not_yet_active");
    subtitle = VDVIPUtils::vipLocalizedString("vip_item_not_yet_active_subtitle");
  } else if (info.status == VDVIPItemStatusPaused) {
    title = VDVIPUtils::vipLocalizedString("vip_item_paused");
  } else if (info.officialStore) {
    title = info.officialStore->storeName.value_or("");
    subtitle = VDVIPUtils::vipLocalizedString("vip_official_store");
  } else {
    return;
  }
  auto label = std::make_shared<platform::Label>(title + (subtitle.empty() ? "" : " · " + subtitle));
  label->setAccessibilityIdentifier("VDVIPBannerView");
  label->setUserInteractionEnabled(true);
  platform::Weak<VDVIPViewController> weak = weakSelf<VDVIPViewController>();
  label->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
    if (auto self = weak.lock()) self->tapOnBanner();
  }));
  banner_ = label;
  scrollView_->insertSubviewAbove(banner_, imageGallery_);
  banner_->setFrame({0, imageGallery_->frame().y(), platform::DeviceSettings::shared()->screenWidth, 44});
}

void VDVIPViewController::addDenounceSectionIfNeeded() {
  if (denounceButtonAdded_ || itemSellerIdIsEqualToUserId()) return;
  if (vipInfo_->mainInfo->status == VDVIPItemStatusActive) {
    views_.push_back(sectionsStrategy_->loadDenounceButton());
    denounceButtonAdded_ = true;
  }
  setupConstrains();
}

bool VDVIPViewController::itemSellerIdIsEqualToUserId() const {
  return VDVIPSectionView::isLoggedUserASellerUser(vipInfo_->mainInfo->sellerId);
}

void VDVIPViewController::showNewsIfNeeded() {
  auto news = vipInfo_->vipNews;
  if (!news || !VDVIPNewsUtils::shouldShowNewsWithId(news->newsId)) return;
  auto shown = VDSnackbar::showWithTitleTypeDuration(news->message.value_or(""), VDSnackbarType::defaultType(),
                                                     kNewsSnackbarDuration);
  (void)shown;  // the kit keeps the snackbar on screen
  VDVIPNewsUtils::markNewsIdAsShown(news->newsId);
}

void VDVIPViewController::setUpPurchaseInfoSectionReference() {
  for (const auto& card : views_) {
    if (auto buyBox = std::dynamic_pointer_cast<VDVIPPurchaseInfoSectionView>(card)) {
      purchaseSectionReference_ = buyBox;
      return;
    }
  }
}

void VDVIPViewController::loadErrorView(const platform::Error& error) {
  Ref<platform::View> view;
  std::shared_ptr<VDGenericErrorViewProtocol> protocol;
  if (hasToLoadAllView()) {
    auto full = VDFullScreenGenericErrorView::fullScreenGenericErrorView();
    view = full;
    protocol = full;
  } else {
    auto banner = VDGenericBannerErrorView::smallGenericErrorView();
    view = banner;
    protocol = banner;
  }
  protocol->setError(error);
  auto status = json::int64Like(error.userInfo, VDNetworkingOperationErrorStatusCode);
  int64_t code = status.value_or(error.code);
  if (code >= 400 && code <= 499) protocol->setActionButtonHidden(true);
  platform::Weak<VDVIPViewController> weak = weakSelf<VDVIPViewController>();
  protocol->setActionButtonBlock([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->vd_dismissAllGenericErrors();
    if (self->hasToLoadAllView()) {
      vd_showLoadingMessage(self, VDVIPUtils::vipLocalizedString("Cargando"));
    }
    self->callVIPService();
  });
  errorView_ = view;
  vd_presentGenericErrorAnimated(view, true);
}

// ---- Actions ----

void VDVIPViewController::showModalTooltipWithTargetViewMessage(const Ref<platform::View>& target,
                                                                const std::string& message) {
  removeModalTooltip();
  modalTooltip_ = VDVIPModalTooltipView::showTooltipForViewMessageFooter(target, message, std::nullopt);
}

void VDVIPViewController::didPostFinishWithQuestion(const json::Value&) {
  auto self = this->self<VDVIPViewController>();
  sender_ = std::make_shared<VDVIPQuestionsHelper>(self, self);
  sender_->showSuccess();
}

void VDVIPViewController::didFailPostWithQuestionError(const std::string& question, const platform::Error& error) {
  auto self = this->self<VDVIPViewController>();
  sender_ = std::make_shared<VDVIPQuestionsHelper>(self, self, question, vipInfo_->mainInfo->itemId.value_or(""));
  sender_->showErrorWithRetry(error);
}

void VDVIPViewController::showPermissionIfNeeded() {
  VDVIPQuestionsHelper::presentPermissionWithControllerIfNeeded(self<VDVIPViewController>());
}

void VDVIPViewController::tapOnBanner() {
  const auto& store = vipInfo_->mainInfo->officialStore;
  if (!store || !vdvip_nonEmpty(store->url)) return;
  if (auto url = platform::Url::parse(*store->url)) pushViewControllerForURLAnimated(*url, true);
}

void VDVIPViewController::showNavigationBarAnimated() {
  if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
}

std::shared_ptr<VDVIPHorizontalItemsViewDelegate> VDVIPViewController::horizontalItemsViewDelegate() {
  return std::static_pointer_cast<VDVIPHorizontalItemsViewDelegate>(self<VDVIPViewController>());
}

std::string VDVIPViewController::prepareURLWithParametersWithQuestionTemplate(const std::string& link,
                                                                              bool withTemplate) const {
  const auto& info = *vipInfo_->mainInfo;
  vdvip::QueryPairs pairs;
  if (vdvip::hasText(info.sellerId)) pairs.emplace_back("sellerId", *info.sellerId);
  if (withTemplate && vdvip::hasText(info.questionTemplate))
    pairs.emplace_back("questionTemplate", *info.questionTemplate);
  if (!info.phones.empty() && !info.phones.front().empty()) pairs.emplace_back("phone", info.phones.front());
  if (vdvip::hasText(vipInfo_->source)) pairs.emplace_back("source", *vipInfo_->source);
  pairs.emplace_back("vertical", std::to_string(static_cast<int64_t>(info.vertical)));
  pairs.emplace_back("isTransactional", info.isTransactional ? "1" : "0");
  return link + (link.find('?') == std::string::npos ? "?" : "&") + vdvip::encodedQuery(pairs);
}

void VDVIPViewController::sectionsStrategyWantsToOpenDeeplink(const platform::Url& url) {
  pushViewControllerForURL(url);
}

void VDVIPViewController::vipLinkTappedWithId(const std::string& itemId) {
  if (auto url = platform::Url::parse("kelto://item?" + vdvip::encodedQuery({{"id", itemId}}))) {
    pushViewControllerForURLAnimated(*url, true);
  }
}

void VDVIPViewController::horizontalItemsViewDidTapOnMoreItemsButton(const Ref<VDVIPSection>& section) {
  auto model = section ? std::dynamic_pointer_cast<VDVIPHorizontalItemsModel>(section->model) : nullptr;
  if (!model || !model->url) return;
  if (auto url = platform::Url::parse(*model->url)) pushViewControllerForURLAnimated(*url, true);
}

void VDVIPViewController::carouselForModelItemsViewTapOnItem(const std::string& unitURL) {
  if (auto url = platform::Url::parse(unitURL)) pushViewControllerForURLAnimated(*url, true);
}

void VDVIPViewController::pushReview() {
  const auto& reviews = vipInfo_->mainInfo->reviewsURL;
  auto url = reviews ? platform::Url::parse(*reviews) : std::nullopt;
  if (!url) return;
  pushViewControllerForURL(url->byAppendingQueryItems({{"access", "stars"}}));
}

void VDVIPViewController::didUpdatePurchaseModeWithChangeDirection(unsigned direction) {
  constexpr double kPurchaseModeDuration = 0.3;
  if (basicInfoView_) basicInfoView_->refreshViewInfo();
  if (sectionsStrategy_) {
    sectionsStrategy_->didUpdatePurchaseModeWithDurationCurveOptionTabChangeDirection(kPurchaseModeDuration, 0,
                                                                                      direction);
  }
}

std::function<void(const std::vector<std::string>&, const std::vector<std::string>&)>
VDVIPViewController::ownerVariationChangedBlock() {
  platform::Weak<VDVIPViewController> weak = weakSelf<VDVIPViewController>();
  return [weak](const std::vector<std::string>& pictures, const std::vector<std::string>& fullScreen) {
    auto self = weak.lock();
    if (!self) return;
    self->galleryPictures_ = pictures;
    self->galleryFullScreenPictures_ = fullScreen;
  };
}

void VDVIPViewController::horizontalItemsViewDidSelectItem(const VDVIPCarouselItem& item) {
  if (item.actionURL) {
    if (auto url = platform::Url::parse(*item.actionURL)) pushViewControllerForURL(*url);
  }
  if (item.clickURL && !item.clickURL->empty()) {
    if (auto click = VDVIPProductAdService::productAdServiceWithClickURL(*item.clickURL)) click->dispatch();
  }
}

// ---- Tracking ----

void VDVIPViewController::completeTrackBuilder(const Ref<VDKeltodataTrackBuilder>& builder) {
  VDViewController::completeTrackBuilder(builder);
  builder->withPath("/vip");
  auto variant = VDKeltodataExperiments::getVariantForExperimentTrack(
      VDVIPSubscriptionInfo::subscriptionInfoEnabledExperimentName(), builder);
  (void)variant;  // only attaches the experiment to the page track
}

std::optional<VDAnalyticsCustomDimensions> VDVIPViewController::getCustomDimensions() {
  return VDVIPAnalyticUtils::sharedInstance()->buildDefaultCustomDimensionsWithVipInfoStatusDicAndBuyingModeDic(
      *vipInfo_, statusNames(), buyingModeNames());
}

void VDVIPViewController::addTrackPageViewOnGA() {
  auto site = VDCoreUserDefaults::coreUserDefaults()->siteId().value_or("");
  auto config = VDSiteConfigManager::sharedInstance()->siteConfigForSiteId(site);
  auto sent = VDAnalyticsFacade::sharedInstance()->trackScreenWithPath(
      "/VIP/ITEM/MAIN/", site, VDRestClientManager::sharedInstance()->authenticatedUserId(),
      config ? config->sampleRate() : std::nullopt, getCustomDimensions());
  if (!sent.ok()) platform::log::debug("VIP", "screen hit not sent: " + sent.error().localizedDescription());
}

namespace {

std::optional<std::string> nameOf(const VDVIPCodeNames& names, int64_t code) {
  auto it = names.find(code);
  return it == names.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace

void VDVIPViewController::keltodataTrackItemSend() {
  auto track = keltodataPageTrackBuilder();
  if (!track) return;
  const auto& info = *vipInfo_->mainInfo;
  if (info.itemId) track->withDataForKey(json::Value(*info.itemId), "item_id");
  if (info.buyingMode != VDVIPBuyingModeUnknown) {
    if (auto name = nameOf(buyingModeNames(), info.buyingMode))
      track->withDataForKey(json::Value(*name), "buying_mode");
  }
  if (info.officialStore && info.officialStore->identifier) {
    track->withDataForKey(json::Value(std::to_string(*info.officialStore->identifier)), "official_store_id");
  }
  if (info.vertical != VDVIPVerticalUnknown) {
    track->withDataForKey(json::Value(VDVIPAnalyticUtils::getVertical(info.vertical)), "page_vertical");
  }
  if (info.status != VDVIPItemStatusUnknown) {
    track->withDataForKey(json::Value(nameOf(statusNames(), info.status).value_or("UNKNOWN")), "item_status");
  }
  if (info.isFulfillment()) track->withDataForKey(json::Value("true"), "fulfillment");
  if (info.reviewsAttribute && vdvip::hasText(info.reviewsAttribute->attributeName)) {
    track->withArrayForKey(json::Array{json::Value(*info.reviewsAttribute->attributeName)}, "reviews_attributes");
  }
  track->withBooleanForKey(info.addToCart != nullptr, "cart_content");
  if (const auto& tracking = vipInfo_->trackingInfo) {
    if (tracking->loyaltyLevel)
      track->withDataForKey(json::Value(json::stringify(*tracking->loyaltyLevel)), "loyalty_level");
    track->withBooleanForKey(info.shipping() && info.shipping()->hasLoyalty, "free_shipping_benefit");
    if (tracking->categoryId) track->withDataForKey(json::Value(*tracking->categoryId), "category_id");
    if (!tracking->dealIds.empty()) {
      json::Array deals;
      for (const auto& deal : tracking->dealIds) deals.push_back(json::Value(deal));
      track->withArrayForKey(deals, "deal_ids");
    }
    if (tracking->officialStoreType) track->withDataForKey(json::Value(*tracking->officialStoreType), "store_type");
    if (tracking->searchQuery) track->withDataForKey(json::Value(*tracking->searchQuery), "search_query");
    if (tracking->sellerReputationLevel) {
      track->withDataForKey(json::Value(*tracking->sellerReputationLevel), "reputation_level");
    }
    if (tracking->quotationAvailable) track->withBooleanForKey(*tracking->quotationAvailable, "quotation_available");
  }
  VDVIPKeltodataTrackerHelper::setBillboardClickedPositionToBuilder(vipInfo_->billboardClickedPosition, track);
  track->send();
}

void VDVIPViewController::trackDeferredSections(const VDVIPSections&) {
  // Every section of the page tracks once the deferred ones have arrived, in page order.
  if (!vipInfo_->sections) return;
  for (const auto& section : *vipInfo_->sections) {
    if (section && section->model) section->model->trackSectionInfo();
  }
}
