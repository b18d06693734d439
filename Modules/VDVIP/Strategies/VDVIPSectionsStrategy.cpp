#include "VDVIP/Strategies/VDVIPSectionsStrategy.h"

#include <algorithm>

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Testing/VDTestHelper.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "KeltoSDK/LibraryComponents/WebView/VDNativeWebViewController.h"
#include "UI/Application/Application.h"
#include "UI/Application/DeviceSettings.h"
#include "UI/Screens/NavigationController.h"
#include "VDBookmarks/Bookmarks/VDBookmarksManager.h"
#include "VDCommons/UserDefaults/VDUserDefaults.h"
#include "VDVIP/Strategies/VDVIPClassifiedSectionsStrategy.h"
#include "VDVIP/Strategies/VDVIPCoreSectionsStrategy.h"
#include "VDVIP/Tracking/VDVIPAnalyticUtils.h"
#include "VDVIP/Tracking/VDVIPKeltodataTrackBuilder.h"
#include "VDVIP/Utils/VDVIPLinks.h"
#include "VDVIP/Utils/VDVIPShare.h"
#include "VDVIP/Utils/VDVIPUtils.h"

using platform::Ref;

VD_REGISTER_ABSTRACT_CLASS(VDVIPSectionsStrategy, Object);

namespace {

const std::string kUserSettingsIdentifier = "kVDVIPUserSettingsIdentifier";
constexpr double kSmallScreenHeight = 568;

std::string onboardingKey(const std::string& id) { return "onboarding." + id; }

}  // namespace

VDVIPSectionsStrategy::VDVIPSectionsStrategy() {
  viewsCreationDict["carousel"] = [](VDVIPSectionsStrategy& s, const Ref<VDVIPSection>& section) {
    return s.loadCarouselView(section);
  };
}

Ref<VDVIPSectionsStrategy> VDVIPSectionsStrategy::stategyWithVerticalForController(
    int64_t vertical, const std::shared_ptr<VDVIPController>& controller) {
  Ref<VDVIPSectionsStrategy> strategy;
  if (vertical == VDVIPVerticalCore) {
    strategy = std::make_shared<VDVIPCoreSectionsStrategy>();
  } else {
    strategy = std::make_shared<VDVIPClassifiedSectionsStrategy>();
  }
  strategy->setController(controller);
  return strategy;
}

Ref<VDVIP> VDVIPSectionsStrategy::vipInfo() const {
  auto c = controller();
  return c ? c->vipInfo() : nullptr;
}

Ref<VDVIPItem> VDVIPSectionsStrategy::item() const {
  auto c = controller();
  return c ? c->item() : nullptr;
}

// ---- Cards ----

Ref<VDVIPSectionView> VDVIPSectionsStrategy::sectionViewForSection(const Ref<VDVIPSection>& section) {
  if (!section || !section->type) return nullptr;
  auto it = viewsCreationDict.find(*section->type);
  return it == viewsCreationDict.end() ? nullptr : it->second(*this, section);
}

VDVIPCards VDVIPSectionsStrategy::sectionsViewsFromArrayCheckExistence(const VDVIPSections& sections,
                                                                       bool checkExistence) {
  VDVIPCards cards;
  for (const auto& section : sections) {
    if (!section || section->isDeferred()) continue;
    const std::string type = section->type.value_or("");
    if (checkExistence && addedCardsArray.contains(type)) continue;
    auto card = sectionViewForSection(section);
    if (checkExistence) addedCardsArray.insert(type);
    const std::string id = section->identifier.value_or("");
    if (section->sectionType == VDVIPSectionTypePlaceholder) {
      if (card) {
        placeholdersDict[id] = card;
      } else {
        placeholdersDict.erase(id);
      }
    }
    if (card) cards.push_back(card);
  }
  return cards;
}

void VDVIPSectionsStrategy::reloadPlaceholderCardsWithCardViews(VDVIPCards& cards) {
  auto page = vipInfo();
  if (page && page->sections) {
    for (const auto& section : *page->sections) {
      const std::string id = section->identifier.value_or("");
      auto it = placeholdersDict.find(id);
      if (it == placeholdersDict.end()) continue;
      auto card = it->second;
      if (card->vipSection() && card->vipSection()->type != section->type) {
        removeSectionViewFromArrayViews(card, cards);
        card = nullptr;
      }
      if (card) {
        card->setVipInfo(page);
        card->setVipSection(section);
        card->loadView();
        if (auto maker = actionSelectorForType(section->type)) card->setInteractionBlock((*maker)(*this, section));
      }
      placeholdersDict.erase(id);
    }
  }
  for (const auto& [id, card] : placeholdersDict) card->removePlaceholder();
}

void VDVIPSectionsStrategy::removeSectionViewFromArrayViews(const Ref<VDVIPSectionView>& card, VDVIPCards& cards) {
  auto it = std::find(cards.begin(), cards.end(), card);
  if (it == cards.end()) return;
  cards.erase(it);
  card->removeFromSuperview();
}

VDVIPCards VDVIPSectionsStrategy::organizeSectionViews(const VDVIPCards& cards) const {
  auto page = vipInfo();
  if (!page || page->mainInfo->status != VDVIPItemStatusActive) return cards;
  VDVIPCards ordered;
  for (const auto& card : cards) {
    if (!card->vipSection()) ordered.push_back(card);
  }
  if (!page->sections) return ordered;
  for (const auto& section : *page->sections) {
    if (!section->type) continue;
    for (const auto& card : cards) {
      if (card->vipSection() && card->vipSection()->type == section->type &&
          std::find(ordered.begin(), ordered.end(), card) == ordered.end()) {
        ordered.push_back(card);
      }
    }
  }
  return ordered;
}

std::vector<std::string> VDVIPSectionsStrategy::sectionsForDeferredLoading() const {
  std::vector<std::string> ids;
  auto page = vipInfo();
  if (!page || !page->sections) return ids;
  for (const auto& section : *page->sections) {
    if (section->isDeferred() && section->identifier) ids.push_back(*section->identifier);
  }
  return ids;
}

Ref<VDVIPSectionView> VDVIPSectionsStrategy::loadDenounceButton() {
  auto card = VDVIPSectionView::make<VDVIPDenounceButtonSectionView>(vipInfo(), nullptr);
  VDTestHelper::setAccessibilityIdForView("Denounce Section view", card);
  platform::Weak<VDVIPSectionsStrategy> weak = weakSelf<VDVIPSectionsStrategy>();
  card->setInteractionBlock([weak] {
    auto self = weak.lock();
    if (!self || !self->vipInfo()) return;
    registrationPostNotificationOrigin("normal", "denounce");
    self->pushURL(vdvip::appLink("kelto", "denounce", {self->vipInfo()->mainInfo->itemId.value_or("")}));
  });
  return card;
}

Ref<VDVIPSectionView> VDVIPSectionsStrategy::loadCarouselView(const Ref<VDVIPSection>& section) {
  auto card = VDVIPSectionView::make<VDVIPHorizontalItemsView>(vipInfo(), section);
  if (auto c = controller()) card->delegate = c->horizontalItemsViewDelegate();
  return card;
}

// ---- Favourites ----

void VDVIPSectionsStrategy::checkFavoriteStatus() {
  auto page = vipInfo();
  setFavoriteSelected(page && VDBookmarksManager::sharedBookmarksInstance()->isAFavorite(page->mainInfo->itemId));
}

namespace {

void trackFavorite(const Ref<VDVIP>& page, int origin, const std::string& path) {
  auto track = VDVIPKeltodataTrackBuilder::sharedInstance()->buildTrackEventWithPath(path);
  if (page && page->mainInfo->itemId) {
    track->withDataForKey(boost::json::value(*page->mainInfo->itemId), "item_id");
    track->withDataForKey(boost::json::value(origin == VDVIPFavoriteOriginNavigationBar ? "navbar" : "maininfo"),
                          "action_location");
  }
  track->send();
}

}  // namespace

std::function<void(int)> VDVIPSectionsStrategy::favoriteTappedBlock() {
  platform::Weak<VDVIPSectionsStrategy> weak = weakSelf<VDVIPSectionsStrategy>();
  return [weak](int state) {
    auto self = weak.lock();
    if (!self) return;
    if (state == 1) {
      self->addToFavoritesFrom(VDVIPFavoriteOriginMainInfo);
    } else {
      self->removeFromFavoritesFrom(VDVIPFavoriteOriginMainInfo);
    }
  };
}

void VDVIPSectionsStrategy::addToFavoritesFrom(int origin) {
  VDVIPAnalyticUtils::sharedInstance()->trackAnalyticsEventWithActionCategoryLabel(
      origin == VDVIPFavoriteOriginNavigationBar ? "ADD_FAVORITE_NAVBAR" : "ADD_FAVORITE", "ITEM", "VIP");
  auto page = vipInfo();
  if (page && page->mainInfo->itemId) {
    VDBookmarksManager::sharedBookmarksInstance()->addFavoriteWithItemId(*page->mainInfo->itemId);
  }
  trackFavorite(page, origin, "/bookmarks/action/post");
}

void VDVIPSectionsStrategy::removeFromFavoritesFrom(int origin) {
  VDVIPAnalyticUtils::sharedInstance()->trackAnalyticsEventWithActionCategoryLabel(
      origin == VDVIPFavoriteOriginNavigationBar ? "DELETE_FAVORITE_NAVBAR" : "DELETE_FAVORITE", "ITEM", "VIP");
  auto page = vipInfo();
  if (page && page->mainInfo->itemId) {
    VDBookmarksManager::sharedBookmarksInstance()->removeFavoriteWithId(*page->mainInfo->itemId);
  }
  trackFavorite(page, origin, "/bookmarks/action/delete");
}

// ---- Onboarding ----

bool VDVIPSectionsStrategy::needshowTooltip() const {
  auto page = vipInfo();
  if (!page || !page->onBoarding || !page->onBoarding->identifier) return false;
  return !VDUserDefaults(kUserSettingsIdentifier).boolForKey(onboardingKey(*page->onBoarding->identifier));
}

bool VDVIPSectionsStrategy::needTooltipScroll() const {
  return platform::DeviceSettings::shared()->screenHeight < kSmallScreenHeight;
}

void VDVIPSectionsStrategy::showTooltip() {
  auto page = vipInfo();
  if (!page || !page->onBoarding || !page->onBoarding->identifier) return;
  VDUserDefaults(kUserSettingsIdentifier)
      .setObjectForKey(platform::PropertyValue(true), onboardingKey(*page->onBoarding->identifier));
  VDVIPKeltodataTrackBuilder::sharedInstance()->buildTrackEventWithPath("/VIP/ITEM/ONBOARD/")->send();
}

// ---- Links ----

void VDVIPSectionsStrategy::pushURL(const std::string& url, bool animated) {
  auto c = controller();
  auto parsed = platform::Url::parse(url);
  if (!c || !parsed) return;
  if (auto screen = c->screen()) screen->pushViewControllerForURLAnimated(*parsed, animated);
}

void VDVIPSectionsStrategy::openWebviewWithURLTitle(const std::string& url, const std::optional<std::string>& title) {
  if (!VDVIPUtils::isTrustedWebURL(url)) {
    // Outside the marketplace's domains the page opens in the system, without the user's session.
    if (platform::Url::parse(url)) platform::Application::shared()->openURL(url);
    return;
  }
  auto c = controller();
  auto screen = c ? c->screen() : nullptr;
  auto navigation = screen ? screen->navigationController() : nullptr;
  if (!navigation) return;
  auto web = VDNativeWebViewController::controllerWithURLCallbacks<VDNativeWebViewController>(url, {});
  if (title) web->setTitle(*title);
  web->setUseWebTitleAsControllerTitle(!title);
  navigation->pushViewController(web, true);
  web->loadWebView();
}

void VDVIPSectionsStrategy::pushOrOpenWebViewWithURLTitle(const std::string& url,
                                                          const std::optional<std::string>& title) {
  auto parsed = platform::Url::parse(url);
  if (parsed && parsed->scheme() == "kelto") {
    pushURL(url);
    return;
  }
  openWebviewWithURLTitle(url, title);
}

void VDVIPSectionsStrategy::shareButtonTapped() {
  auto page = vipInfo();
  auto c = controller();
  auto host = c ? c->screen() : nullptr;
  if (!page || !host) return;
  if (auto sheet = vdvip_shareSheetForItem(*page->mainInfo)) host->presentViewController(sheet, true);
}

void VDVIPSectionsStrategy::registrationPostNotificationOrigin(const std::string& flow, const std::string& origin) {
  platform::NotificationCenter::defaultCenter()->postNotificationName(
      "VDRegistrationFlowConfiguration", nullptr, {{"registrationFlow", flow}, {"registrationOrigin", origin}});
}
