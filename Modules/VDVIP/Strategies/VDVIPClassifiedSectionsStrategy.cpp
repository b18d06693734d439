#include "VDVIP/Strategies/VDVIPClassifiedSectionsStrategy.h"

#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Screen/VDVIPOptionScreens.h"
#include "VDVIP/Tracking/VDVIPAnalyticUtils.h"
#include "VDVIP/Tracking/VDVIPKeltodataTrackBuilder.h"
#include "VDVIP/Utils/VDVIPLinks.h"
#include "VDVIP/Utils/VDVIPShare.h"

using platform::Ref;
using Strategy = VDVIPSectionsStrategy;
using Self = VDVIPClassifiedSectionsStrategy;

VD_REGISTER_CLASS(VDVIPClassifiedSectionsStrategy, VDVIPSectionsStrategy);

namespace {

constexpr double kTextBottomConstraint = 18;
constexpr double kTextTitleMarginTop = 22;

// A card of the table: made from the page and the section, then set up by `wire`.
template <class Card>
Strategy::CardBuilder card(std::function<void(Self&, Card&, const Ref<VDVIPSection>&)> wire) {
  return [wire](Strategy& base, const Ref<VDVIPSection>& section) -> Ref<VDVIPSectionView> {
    auto& self = static_cast<Self&>(base);
    auto made = VDVIPSectionView::make<Card>(self.vipInfo(), section);
    if (wire) wire(self, *made, section);
    return made;
  };
}

Strategy::InteractionMaker blockOf(std::function<void()> (Self::*make)(const Ref<VDVIPSection>&)) {
  return [make](Strategy& base, const Ref<VDVIPSection>& section) { return (static_cast<Self&>(base).*make)(section); };
}

}  // namespace

VDVIPClassifiedSectionsStrategy::VDVIPClassifiedSectionsStrategy() {
  sectionsDictionary_ = {
      {"models_carousel", card<VDVIPCarouselForModelsView>({})},
      {"location", card<VDVIPMapCardView>([](Self& s, auto& c, const auto& section) {
         c.setInteractionBlock(s.mapInteractionBlock(section));
       })},
      {"no_content", card<VDVIPDescriptionSectionView>([](Self& s, auto& c, const auto& section) {
         c.setInteractionBlock(s.nocontentInteractionBlock(section));
       })},
      {"text", card<VDVIPGenericContainerView>([](Self& s, auto& c, const auto& section) {
         c.toggleTopSeparator();
         c.setInteractionBlock(s.openWebviewInteractionBlock(section));
         c.setBottomSectionConstraint(kTextBottomConstraint);
         c.setTitleMarginTop(kTextTitleMarginTop);
         c.setAccesoryHidden(!c.interactionBlock());
       })},
      {"reservation", card<VDVIPReservationSectionView>([](Self& s, auto& c, const auto& section) {
         c.addTopSeparator();
         c.setReservationDelegate(s.template weakSelf<Self>());
         c.setInteractionBlock(s.openWebviewInteractionBlock(section));
       })},
      {"description", card<VDVIPDescriptionSectionView>([](Self& s, auto& c, const auto& section) {
         c.setInteractionBlock(s.descriptionInteractionBlock(section));
       })},
      {"seller_info", card<VDVIPSellerCardView>({})},
      {"reviews", card<VDVIPReviewCardView>([](Self& s, auto& c, const auto& section) {
         c.setInteractionBlock(s.mapInteractionBlock(section));
       })},
      {"highlighted_specs", card<VDVIPHighlightedSpecsSectionView>({})},
      {"developer_seller_info", card<VDVIPDeveloperSellerInfoSectionView>([](Self& s, auto& c, const auto& section) {
         platform::Weak<Self> weak = s.template weakSelf<Self>();
         c.actionTappedBlock = [weak](const Ref<VDVIPSection>&) {
           if (auto self = weak.lock()) self->userInitiatedMainAction();
         };
         // One phone: dialled at once, so the caller need not be kept.
         c.phoneTappedBlock = [](const std::string& phone) { std::make_shared<VDVIPPhoneCaller>(phone)->call(); };
         c.setInteractionBlock(s.openWebviewInteractionBlock(section));
       })},
      {"reputation",
       [](Strategy& base, const Ref<VDVIPSection>& section) -> Ref<VDVIPSectionView> {
         auto& s = static_cast<Self&>(base);
         if (auto wrapper = std::dynamic_pointer_cast<VDVIPReputationWrapperModel>(section->model)) {
           section->model = wrapper->section;
         }
         auto c = VDVIPSectionView::make<VDVIPRepSectionView>(s.vipInfo(), section);
         platform::Weak<Self> weak = s.weakSelf<Self>();
         c->actionBlock = [weak](const std::string& link, const std::optional<std::string>& title) {
           auto self = weak.lock();
           if (!self) return;
           self->actionHandler_->handleAction(
               VDVIPActionBlockParam::initWithTitleLink(title, platform::Url::parse(link)));
         };
         c->setInteractionBlock(s.sellerInfoInteractionBlock(section));
         c->addTopSeparatorLineWithColor(vd_kelto_mid_grey());
         return c;
       }},
      {"titled_list", card<VDVIPTitledListSectionView>({})},
      {"loyalty", card<VDVIPLoyaltyBlockView>([](Self& s, auto& c, const auto& section) {
         if (section->url && !section->url->empty()) c.setInteractionBlock(s.openWebviewInteractionBlock(section));
       })},
  };
  typesActionDict_ = {
      {"location", blockOf(&Self::mapInteractionBlock)},
      {"description", blockOf(&Self::descriptionInteractionBlock)},
      {"reservation", blockOf(&Self::openWebviewInteractionBlock)},
      {"text", blockOf(&Self::openWebviewInteractionBlock)},
      {"no_content", blockOf(&Self::nocontentInteractionBlock)},
      {"reviews", blockOf(&Self::mapInteractionBlock)},
      {"developer_seller_info", blockOf(&Self::openWebviewInteractionBlock)},
  };
  initActionHandler();
}

void VDVIPClassifiedSectionsStrategy::initActionHandler() {
  actionHandler_ = std::make_shared<VDVIPActionListViewHandler>();
  // Plain `this`: the strategy alone holds the handler (requests and screens hold it weakly), and it is made
  // here, before the strategy could hand out a weak reference to itself.
  actionHandler_->openDeepLinkBlock = [this](const std::optional<platform::Url>& link) {
    if (link) openDeeplink(link->absoluteString());
  };
  actionHandler_->openWebViewBlock = [this](const std::optional<platform::Url>& link,
                                            const std::optional<std::string>& title) {
    if (link) openWebviewWithURLTitle(link->absoluteString(), title);
  };
  actionHandler_->getModel = [this] { return actionHandlerModel(); };
}

Ref<VDVIPActionHandlerViewModel> VDVIPClassifiedSectionsStrategy::actionHandlerModel() const {
  auto model = std::make_shared<VDVIPActionHandlerViewModel>();
  model->analitycTrackinLabel = "VIP";
  auto page = vipInfo();
  if (!page) return model;
  const auto& info = *page->mainInfo;
  model->itemId = info.itemId;
  model->vertical = info.vertical;
  model->isTransactional = info.isTransactional;
  model->phones = info.phones;
  model->questionTemplate = info.questionTemplate;
  if (info.mainAction && info.mainAction->url) model->mainActionUrl = platform::Url::parse(*info.mainAction->url);
  return model;
}

Ref<VDVIPSectionView> VDVIPClassifiedSectionsStrategy::sectionViewForSection(const Ref<VDVIPSection>& section) {
  if (auto made = VDVIPSectionsStrategy::sectionViewForSection(section)) return made;
  if (!section || !section->type) return nullptr;
  auto it = sectionsDictionary_.find(*section->type);
  return it == sectionsDictionary_.end() ? nullptr : it->second(*this, section);
}

std::optional<Strategy::InteractionMaker> VDVIPClassifiedSectionsStrategy::actionSelectorForType(
    const std::optional<std::string>& type) const {
  if (!type) return std::nullopt;
  auto it = typesActionDict_.find(*type);
  if (it == typesActionDict_.end()) return std::nullopt;
  return it->second;
}

VDVIPCards VDVIPClassifiedSectionsStrategy::getSectionsViewArray() {
  auto page = vipInfo();
  if (!page || !page->sections) return {};
  return sectionsViewsFromArrayCheckExistence(*page->sections, true);
}

VDVIPCards VDVIPClassifiedSectionsStrategy::viewsForPreLoading() { return {loadClassifiedBasicInfoView()}; }

void VDVIPClassifiedSectionsStrategy::reloadPreloadedViews() {
  if (!basicInfoView_) return;
  basicInfoView_->setVipInfo(vipInfo());
  basicInfoView_->refreshViewInfo();
}

Ref<VDVIPClassifiedBasicInfoView> VDVIPClassifiedSectionsStrategy::loadClassifiedBasicInfoView() {
  basicInfoView_ = VDVIPSectionView::make<VDVIPClassifiedBasicInfoView>(vipInfo(), nullptr);
  platform::Weak<Self> weak = weakSelf<Self>();
  auto run = [weak](void (Self::*call)()) {
    return [weak, call] {
      if (auto self = weak.lock()) ((*self).*call)();
    };
  };
  basicInfoView_->actionButtonBlock = run(&Self::userInitiatedMainAction);
  basicInfoView_->reservationButtonBlock = run(&Self::userInitiatedReservationCheckout);
  basicInfoView_->contractButtonBlock = run(&Self::userInitiatedContractCheckout);
  basicInfoView_->setInteractionBlock([weak] {
    auto self = weak.lock();
    auto page = self ? self->vipInfo() : nullptr;
    auto info = page ? page->mainInfo->reservationInfoModel : nullptr;
    if (info && info->url) self->openWebviewWithURLTitle(*info->url, std::nullopt);
  });
  basicInfoView_->shareBlock = run(&Self::shareButtonTapped);
  basicInfoView_->favoritesBlock = favoriteTappedBlock();
  return basicInfoView_;
}

std::function<void(int)> VDVIPClassifiedSectionsStrategy::getFavoritesTappedBlock() {
  auto page = vipInfo();
  if (!page || !page->mainInfo->isBookmarkOnPrice()) return {};
  return favoriteTappedBlock();
}

void VDVIPClassifiedSectionsStrategy::setFavoriteSelected(bool selected) {
  if (basicInfoView_) basicInfoView_->setFavoriteSelected(selected);
}

// ---- Blocks ----

std::function<void()> VDVIPClassifiedSectionsStrategy::openWebviewInteractionBlock(const Ref<VDVIPSection>& section) {
  if (!section->url || section->url->empty()) return {};
  platform::Weak<Self> weak = weakSelf<Self>();
  return [weak, url = *section->url, section] {
    if (auto self = weak.lock()) self->openWebviewWithURLTitle(url, section->title);
  };
}

std::function<void()> VDVIPClassifiedSectionsStrategy::sellerInfoInteractionBlock(const Ref<VDVIPSection>& section) {
  return openWebviewInteractionBlock(section);
}

std::function<void()> VDVIPClassifiedSectionsStrategy::descriptionInteractionBlock(const Ref<VDVIPSection>& section) {
  auto target = delegate.lock();
  std::string link = section->url.value_or("");
  if (target) link = target->prepareURLWithParametersWithQuestionTemplate(link, true);
  platform::Weak<Self> weak = weakSelf<Self>();
  return [weak, link] {
    if (auto self = weak.lock()) self->pushURL(link);
  };
}

std::function<void()> VDVIPClassifiedSectionsStrategy::mapInteractionBlock(const Ref<VDVIPSection>& section) {
  platform::Weak<Self> weak = weakSelf<Self>();
  return [weak, link = section->url.value_or("")] {
    if (auto self = weak.lock()) self->pushURL(link);
  };
}

std::function<void()> VDVIPClassifiedSectionsStrategy::nocontentInteractionBlock(const Ref<VDVIPSection>& section) {
  if (!section->url) return {};
  platform::Weak<Self> weak = weakSelf<Self>();
  return [weak, url = *section->url, title = section->title] {
    if (auto self = weak.lock()) self->openWebviewWithURLTitle(url, title);
  };
}

// ---- Actions ----

void VDVIPClassifiedSectionsStrategy::userInitiatedMainAction() {
  auto page = vipInfo();
  if (!page) return;
  const auto& info = *page->mainInfo;
  actionHandler_->handleMainAction(info.mainAction ? info.mainAction->type : 0);
}

std::optional<platform::Url> VDVIPClassifiedSectionsStrategy::paymentOnlyCheckoutLink(
    const std::string& flowType) const {
  auto page = vipInfo();
  if (!page || !vdvip::hasText(page->mainInfo->itemId)) return std::nullopt;
  vdvip::QueryPairs query{{"flow_type", flowType}};
  if (vdvip::hasText(page->source)) query.emplace_back("source", *page->source);
  return platform::Url::parse(vdvip::appLink("kelto", "checkout_payment_only", {*page->mainInfo->itemId}, query));
}

void VDVIPClassifiedSectionsStrategy::userInitiatedReservationCheckout() {
  actionHandler_->handleAction(std::make_shared<VDVIPActionBlockParam>(VDVIPActionTypeReservation, std::nullopt,
                                                                       paymentOnlyCheckoutLink("reservation")));
}

void VDVIPClassifiedSectionsStrategy::reservationSectionViewDidButtonTapped(VDVIPReservationSectionView& card) {
  auto link = card.buttonDeepLink();
  actionHandler_->handleAction(std::make_shared<VDVIPActionBlockParam>(
      VDVIPActionTypeReservation, std::nullopt, link ? platform::Url::parse(*link) : std::nullopt));
}

void VDVIPClassifiedSectionsStrategy::userInitiatedContractCheckout() {
  actionHandler_->handleAction(std::make_shared<VDVIPActionBlockParam>(VDVIPActionTypeContract, std::nullopt,
                                                                       paymentOnlyCheckoutLink("contract")));
}

void VDVIPClassifiedSectionsStrategy::openDeeplink(const std::string& link) {
  auto url = link.empty() ? std::nullopt : platform::Url::parse(link);
  auto target = delegate.lock();
  if (url && target) target->sectionsStrategyWantsToOpenDeeplink(*url);
}
