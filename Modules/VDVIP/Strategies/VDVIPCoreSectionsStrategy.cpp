#include "VDVIP/Strategies/VDVIPCoreSectionsStrategy.h"

#include "Foundation/Notifications/NotificationCenter.h"
#include "Foundation/Url/Url.h"
#include "KeltoSDK/LibraryComponents/Routing/VDRouter.h"
#include "KeltoSDK/LibraryComponents/UserDefaults/VDCoreUserDefaults.h"
#include "KeltoSDK/LibraryComponents/ViewController/VDViewController.h"
#include "UI/Screens/NavigationController.h"
#include "VDKeltodata/Experiments/VDKeltodataExperiments.h"
#include "VDKeltodata/Tracker/VDKeltodata.h"
#include "VDVIP/Model/VDVIPJson.h"
#include "VDVIP/Routing/VDVIPRouteHandler.h"
#include "VDVIP/Tracking/VDVIPAnalyticUtils.h"
#include "VDVIP/Tracking/VDVIPKeltodataTrackBuilder.h"
#include "VDVIP/Utils/VDVIPLinks.h"
#include "VDVIP/Utils/VDVIPShare.h"
#include "VDVIP/Utils/VDVIPUtils.h"

using platform::Ref;
using Strategy = VDVIPSectionsStrategy;

VD_REGISTER_CLASS(VDVIPCoreSectionsStrategy, VDVIPSectionsStrategy);

namespace {

template <class Card>
Strategy::CardBuilder plainCard(std::function<void(VDVIPCoreSectionsStrategy&, Card&, const Ref<VDVIPSection>&)> wire) {
  return [wire](Strategy& base, const Ref<VDVIPSection>& section) -> Ref<VDVIPSectionView> {
    auto& self = static_cast<VDVIPCoreSectionsStrategy&>(base);
    auto card = VDVIPSectionView::make<Card>(self.vipInfo(), section);
    if (wire) wire(self, *card, section);
    return card;
  };
}

Strategy::InteractionMaker maker(
    std::function<std::function<void()>(VDVIPCoreSectionsStrategy&, const Ref<VDVIPSection>&)> make) {
  return [make](Strategy& base, const Ref<VDVIPSection>& section) {
    return make(static_cast<VDVIPCoreSectionsStrategy&>(base), section);
  };
}

std::function<void()> sectionURLBlock(VDVIPCoreSectionsStrategy& s, const Ref<VDVIPSection>& section) {
  return s.pushViewControllerInteractionBlockForSectionTitle(section, std::nullopt);
}

}  // namespace

VDVIPCoreSectionsStrategy::VDVIPCoreSectionsStrategy() {
  using S = VDVIPCoreSectionsStrategy;
  sectionsDictionary_ = {
      {"related_ads_carousel", plainCard<VDVIPRelatedAdsView>([](S& s, VDVIPRelatedAdsView& card, auto&) {
         if (auto c = s.controller()) card.delegate = c->horizontalItemsViewDelegate();
       })},
      {"questions",
       [](Strategy& base, const Ref<VDVIPSection>& section) -> Ref<VDVIPSectionView> {
         auto& s = static_cast<S&>(base);
         auto card = VDVIPSectionView::make<VDVIPQuestionsView>(s.vipInfo(), section);
         s.questionsView_ = card;
         card->askBlock = s.askButtonTappedBlock(card);
         card->configure(s.questionDelegate);
         card->setInteractionBlock(s.questionsInteractionBlock(section));
         return card;
       }},
      {"warranty", plainCard<VDVIPWarrantySectionView>([](S& s, auto& card, const Ref<VDVIPSection>& section) {
         card.setInteractionBlock(s.pushViewControllerInteractionBlockForSectionTitle(section, section->title));
       })},
      {"description", plainCard<VDVIPDescriptionSectionView>([](S& s, auto& card, const Ref<VDVIPSection>& section) {
         card.setInteractionBlock(s.descriptionInteractionBlock(section));
         platform::Weak<S> weak = s.template weakSelf<S>();
         card.openDeeplinkBlock = [weak](const std::string& url) {
           auto self = weak.lock();
           if (!self) return;
           self->trackSubscriptionInfoSelectedWithLabel("KNOWMORE_ITEM");
           self->pushOrOpenWebViewWithURLTitle(url, std::nullopt);
         };
         card.showTooltipBlock = [weak](const Ref<platform::View>& target, const std::string& message) {
           auto self = weak.lock();
           if (auto c = self ? self->controller() : nullptr) c->showModalTooltipWithTargetViewMessage(target, message);
         };
       })},
      {"no_content", plainCard<VDVIPDescriptionSectionView>([](S& s, auto& card, const Ref<VDVIPSection>& section) {
         card.setInteractionBlock(s.nocontentInteractionBlock(section));
       })},
      {"reputation",
       [](Strategy& base, const Ref<VDVIPSection>& section) { return static_cast<S&>(base).loadReputation(section); }},
      {"reviews", plainCard<VDVIPReviewCardView>([](S& s, auto& card, const Ref<VDVIPSection>& section) {
         card.setInteractionBlock(sectionURLBlock(s, section));
       })},
      {"atf_recommendations",
       [](Strategy& base, const Ref<VDVIPSection>& section) {
         return static_cast<S&>(base).loadRecommendations(section, true);
       }},
      {"recommendations",
       [](Strategy& base, const Ref<VDVIPSection>& section) {
         return static_cast<S&>(base).loadRecommendations(section, false);
       }},
      {"loyalty", plainCard<VDVIPLoyaltyBlockView>([](S& s, auto& card, const Ref<VDVIPSection>& section) {
         card.setInteractionBlock(s.nocontentInteractionBlock(section));
       })},
      {"technical_specifications",
       [](Strategy& base, const Ref<VDVIPSection>& section) -> Ref<VDVIPSectionView> {
         auto model = std::dynamic_pointer_cast<VDVIPTechSpecsModel>(section->model);
         if (!model || !model->validModel) return nullptr;
         auto& s = static_cast<S&>(base);
         auto card = VDVIPSectionView::make<VDVIPTechSpecsSectionView>(s.vipInfo(), section);
         card->setInteractionBlock(sectionURLBlock(s, section));
         return card;
       }},
  };
  typesActionDict_ = {
      {"questions", maker([](S& s, const Ref<VDVIPSection>& section) { return s.questionsInteractionBlock(section); })},
      {"reputation",
       maker([](S& s, const Ref<VDVIPSection>& section) { return s.sellerInfoInteractionBlock(section); })},
      {"description",
       maker([](S& s, const Ref<VDVIPSection>& section) { return s.descriptionInteractionBlock(section); })},
      {"no_content",
       maker([](S& s, const Ref<VDVIPSection>& section) { return s.nocontentInteractionBlock(section); })},
      {"reviews", maker([](S& s, const Ref<VDVIPSection>& section) { return sectionURLBlock(s, section); })},
  };
}

Ref<VDVIPSectionView> VDVIPCoreSectionsStrategy::sectionViewForSection(const Ref<VDVIPSection>& section) {
  if (auto card = VDVIPSectionsStrategy::sectionViewForSection(section)) return card;
  if (!section || !section->type) return nullptr;
  auto it = sectionsDictionary_.find(*section->type);
  return it == sectionsDictionary_.end() ? nullptr : it->second(*this, section);
}

std::optional<Strategy::InteractionMaker> VDVIPCoreSectionsStrategy::actionSelectorForType(
    const std::optional<std::string>& type) const {
  if (!type) return std::nullopt;
  auto it = typesActionDict_.find(*type);
  if (it == typesActionDict_.end()) return std::nullopt;
  return it->second;
}

VDVIPCards VDVIPCoreSectionsStrategy::getSectionsViewArray() {
  auto page = vipInfo();
  if (!page || !page->sections) return {};
  return sectionsViewsFromArrayCheckExistence(*page->sections, true);
}

VDVIPCards VDVIPCoreSectionsStrategy::viewsForPreLoading() { return {loadPurchaseInfoForBasicInfo()}; }

void VDVIPCoreSectionsStrategy::reloadPreloadedViews() {
  if (!purchaseInfoSectionView_) return;
  purchaseInfoSectionView_->setVipInfo(vipInfo());
  purchaseInfoSectionView_->refreshView();
}

bool VDVIPCoreSectionsStrategy::checkDataToBuy() {
  auto page = vipInfo();
  if (!page || !page->mainInfo->variationsAttributes) return true;
  return VDVIPVariationUtils::allVariationAttributesAreSelected(*page->mainInfo->variationsAttributes);
}

void VDVIPCoreSectionsStrategy::setFavoriteSelected(bool selected) {
  if (purchaseInfoSectionView_) purchaseInfoSectionView_->setFavoriteSelected(selected);
}

void VDVIPCoreSectionsStrategy::didUpdatePurchaseModeWithDurationCurveOptionTabChangeDirection(double duration,
                                                                                               unsigned curve,
                                                                                               unsigned direction) {
  if (purchaseInfoSectionView_) {
    purchaseInfoSectionView_->didUpdatePurchaseModeWithDurationCurveOptionTabChangeDirection(duration, curve,
                                                                                             direction);
  }
}

// ---- Loaders ----

Ref<VDVIPSectionView> VDVIPCoreSectionsStrategy::loadReputation(const Ref<VDVIPSection>& section) {
  auto wrapper = std::dynamic_pointer_cast<VDVIPReputationWrapperModel>(section->model);
  if (wrapper) section->model = wrapper->section;
  // A placeholder's model is already the inner one.
  if (!wrapper && !std::dynamic_pointer_cast<VDVIPSectionReputationModel>(section->model) &&
      !std::dynamic_pointer_cast<VDVIPRepModel>(section->model)) {
    return nullptr;
  }
  if (auto rep = std::dynamic_pointer_cast<VDVIPRepModel>(section->model)) {
    if (!rep->valid) return nullptr;
    auto card = VDVIPSectionView::make<VDVIPRepSectionView>(vipInfo(), section);
    platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
    card->actionBlock = [weak](const std::string& link, const std::optional<std::string>& title) {
      if (auto self = weak.lock()) self->openWebviewWithURLTitle(link, title);
    };
    card->updateInteractionBlock(sellerInfoInteractionBlock(section));
    return card;
  }
  auto card = VDVIPSectionView::make<VDVIPReputationCardSectionView>(vipInfo(), section);
  card->setInteractionBlock(sellerInfoInteractionBlock(section));
  return card;
}

Ref<VDVIPSectionView> VDVIPCoreSectionsStrategy::loadRecommendations(const Ref<VDVIPSection>& section,
                                                                     bool aboveTheFold) {
  auto model = std::dynamic_pointer_cast<VDVIPHorizontalItemsModel>(section->model);
  if (!model || model->items.empty()) return nullptr;
  Ref<VDVIPRecommendationView> card;
  if (aboveTheFold) {
    auto atf = VDVIPSectionView::make<VDVIPATFRecommendationView>(vipInfo(), section);
    atf->disclosureHidden = !section->url || section->url->empty();
    card = atf;
  } else {
    card = VDVIPSectionView::make<VDVIPRecommendationView>(vipInfo(), section);
  }
  card->setInteractionBlock(sectionURLBlock(*this, section));
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  card->didTouchItem = [weak](const VDVIPCarouselItem& item, size_t) {
    auto self = weak.lock();
    if (self && item.actionURL) self->pushURL(*item.actionURL, true);
  };
  if (!aboveTheFold && model->url && !model->url->empty()) {
    card->didTouchViewMore = [weak, url = *model->url] {
      if (auto self = weak.lock()) self->pushURL(url, true);
    };
  }
  return card;
}

// ---- Interaction blocks ----

std::function<void()> VDVIPCoreSectionsStrategy::pushViewControllerInteractionBlockForSectionTitle(
    const Ref<VDVIPSection>& section, const std::optional<std::string>& title) {
  auto url = section->url.value_or("");
  if (url.empty()) return {};
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  return [weak, url, title] {
    if (auto self = weak.lock()) self->pushOrOpenWebViewWithURLTitle(url, title);
  };
}

std::function<void()> VDVIPCoreSectionsStrategy::descriptionInteractionBlock(const Ref<VDVIPSection>& section) {
  if (!section->url || section->url->empty() || VDVIPDescriptionModel::isDisableStyle(section->style)) return {};
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  return [weak, url = *section->url] {
    if (auto self = weak.lock()) self->pushURL(url, true);
  };
}

std::function<void()> VDVIPCoreSectionsStrategy::nocontentInteractionBlock(const Ref<VDVIPSection>& section) {
  if (!section->url) return {};
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  return [weak, url = *section->url, title = section->title] {
    if (auto self = weak.lock()) self->openWebviewWithURLTitle(url, title);
  };
}

std::function<void()> VDVIPCoreSectionsStrategy::sellerInfoInteractionBlock(const Ref<VDVIPSection>& section) {
  if (!section->url || section->url->empty()) return {};
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  // The seller's profile card is a web page: it opens in the app only on the marketplace's own domains.
  return [weak, url = *section->url, title = section->title] {
    if (auto self = weak.lock()) self->openWebviewWithURLTitle(url, title);
  };
}

std::function<void()> VDVIPCoreSectionsStrategy::askButtonTappedBlock(const Ref<VDVIPQuestionsView>& card) {
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  return [weak, card] {
    if (auto self = weak.lock()) self->askButtonTapped(card);
  };
}

void VDVIPCoreSectionsStrategy::askButtonTapped(const Ref<VDVIPQuestionsView>& card) {
  auto page = vipInfo();
  auto c = controller();
  if (!page || !c) return;
  const auto& info = *page->mainInfo;
  auto screen = VDVIPNewQuestionViewController::
      presentViewControllerWithDelegateItemIdVerticalIsTransactionalPhonesAndDidMakeQuestionBlock(
          c->screen(), info.itemId, info.vertical, info.isTransactional, info.phones,
          card ? didMakeQuestionBlock(card) : VDVIPNewQuestionViewController::DidMakeQuestionBlock{});
  (void)screen;  // the presented stack keeps it
}

std::function<void(const std::string&)> VDVIPCoreSectionsStrategy::didMakeQuestionBlock(
    const Ref<VDVIPQuestionsView>& card) {
  return [card](const std::string& question) {
    if (card) card->updateLastQuestion(question);
  };
}

std::string VDVIPCoreSectionsStrategy::questionsSectionDeepLinkURLParameters() const {
  auto page = vipInfo();
  auto section = page ? page->questionSection() : nullptr;
  auto model = section ? std::dynamic_pointer_cast<VDVIPSectionQuestionsModel>(section->model) : nullptr;
  if (!model || !vdvip::hasText(model->sellerLocation)) return "";
  return "&" + vdvip::encodedQuery({{"seller_country", *model->sellerLocation}});
}

std::function<void()> VDVIPCoreSectionsStrategy::questionsInteractionBlock(const Ref<VDVIPSection>& section) {
  std::string link = section->url.value_or("") + questionsSectionDeepLinkURLParameters();
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  return [weak, link] {
    auto self = weak.lock();
    auto url = platform::Url::parse(link);
    if (!self || link.empty() || !url) return;
    auto screen = VDRouter::router()->viewControllerForURLIsPublic(url, false);
    auto c = self->controller();
    auto host = c ? c->screen() : nullptr;
    auto questions = std::dynamic_pointer_cast<VDVIPQuestionsViewController>(screen);
    if (!questions || !host || !host->navigationController()) return;
    questions->didMakeQuestionBlock = didMakeQuestionBlock(self->questionsView_);
    host->navigationController()->pushViewController(screen, true);
    if (auto vd = std::dynamic_pointer_cast<VDViewController>(screen)) vd->notifyDidPushViewControllerForURL(*url);
  };
}

// ---- Buy box ----

Ref<VDVIPPurchaseInfoSectionView> VDVIPCoreSectionsStrategy::loadPurchaseInfoForBasicInfo() {
  if (!purchaseInfoSectionView_) {
    purchaseInfoSectionView_ = VDVIPSectionView::make<VDVIPPurchaseInfoSectionView>(vipInfo(), nullptr);
    wirePurchaseCard(purchaseInfoSectionView_);
  }
  return purchaseInfoSectionView_;
}

void VDVIPCoreSectionsStrategy::wirePurchaseCard(const Ref<VDVIPPurchaseInfoSectionView>& card) {
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  card->delegate = std::static_pointer_cast<VDVIPPurchaseInfoSectionViewDelegate>(self<VDVIPCoreSectionsStrategy>());
  card->favoriteTappedBlock = favoriteTappedBlock();
  card->paymentMethodsSelectedBlock = [weak] {
    if (auto self = weak.lock()) self->openPaymentMethods();
  };
  card->quantityAttributeSelectedBlock = [weak](const platform::Decimal& quantity) {
    auto self = weak.lock();
    if (!self || !self->vipInfo()) return;
    self->vipInfo()->mainInfo->updateSelectedQuantity(quantity);
    self->presentOption(self->createSelectQuantityViewController());
  };
  card->frequiencySelectedBlock = [weak] {
    if (auto self = weak.lock()) self->openFrequencySelector();
  };
  card->variationAttributeSelectedBlock = [weak](const Ref<VDVIPItemVariationAttribute>& attribute) {
    if (auto self = weak.lock()) self->openVariationScreen(attribute);
  };
  card->shippingInfoSelectedBlock = shippingInteractionBlock();
  card->askButtonTappedBlock = askButtonTappedBlock(nullptr);
  card->shareButtonTappedBlock = [weak] {
    if (auto self = weak.lock()) self->shareButtonTapped();
  };
  card->subscriptionInfoSelectedBlock = [weak](const std::string& url) {
    if (auto self = weak.lock()) {
      self->trackSubscriptionInfoSelectedWithLabel("KNOWMORE_SUSC");
      self->pushOrOpenWebViewWithURLTitle(url, std::nullopt);
    }
  };
}

void VDVIPCoreSectionsStrategy::presentOption(const Ref<platform::ViewController>& screen) {
  auto c = controller();
  auto host = c ? c->screen() : nullptr;
  if (!screen || !host) return;
  auto navigation = platform::NavigationController::withRoot(screen);
  navigation->setModalPresentationStyle(platform::ModalPresentationStyle::FullScreen);
  auto presenter = host->navigationController() ? Ref<platform::ViewController>(host->navigationController()) : host;
  presenter->presentViewController(navigation, true);
}

void VDVIPCoreSectionsStrategy::openPaymentMethods() {
  auto page = vipInfo();
  auto url = page ? page->mainInfo->paymentInfoURL() : std::nullopt;
  auto c = controller();
  auto host = c ? c->screen() : nullptr;
  // The payments page is a web card: it opens only on the marketplace's own https pages.
  if (!url || !VDVIPUtils::isTrustedWebURL(*url) || !host || !host->navigationController()) return;
  auto card = std::make_shared<VDVIPPurchaseInfoCardViewController>();
  card->url = *url;
  card->setTitle(VDVIPUtils::vipLocalizedString("PAYMENT_TITLE"));
  host->navigationController()->pushViewController(card, true);
}

void VDVIPCoreSectionsStrategy::openFrequencySelector() {
  auto page = vipInfo();
  if (!page || page->mainInfo->subscriptionsFrequencies().empty()) return;
  const auto& info = *page->mainInfo;
  auto screen = std::make_shared<VDVIPSubscriptionsFrequencyViewController>();
  screen->frequencies = info.subscriptionsFrequencies();
  screen->selectedFrequency = info.selectedSubscriptionFrequency();
  auto quantity = info.selectedQuantity();
  screen->selectedQuantity = quantity ? static_cast<int64_t>(quantity->toDouble()) : 0;
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  screen->didSelectFrequency = [weak](const VDVIPSubscriptionsFrequency& frequency) {
    auto self = weak.lock();
    if (!self || !self->vipInfo()) return;
    self->vipInfo()->mainInfo->didSelectSubscriptionFrequency(frequency);
    if (self->purchaseInfoSectionView_) self->purchaseInfoSectionView_->refreshView();
  };
  presentOption(screen);
}

void VDVIPCoreSectionsStrategy::openVariationScreen(const Ref<VDVIPItemVariationAttribute>& attribute) {
  auto page = vipInfo();
  if (!page || !attribute) return;
  const auto& info = *page->mainInfo;
  auto screen = std::make_shared<VDVIPVariationViewController>();
  screen->attribute = attribute;
  screen->variations = info.variations.value_or(VDVIPVariations{});
  screen->variationsAttributes = info.variationsAttributes.value_or(VDVIPVariationAttributes{});
  screen->itemId = info.itemId;
  if (info.reviewsAttribute && info.reviewsAttribute->attributeName == attribute->name) {
    screen->reviewsAttribute = info.reviewsAttribute;
  }
  screen->delegate = std::static_pointer_cast<VDVIPVariationViewControllerDelegate>(self<VDVIPCoreSectionsStrategy>());
  presentOption(screen);
}

void VDVIPCoreSectionsStrategy::didSelectAttributeValueForAttribute(const VDVIPAttributeValueRef& value,
                                                                    const Ref<VDVIPItemVariationAttribute>& attribute) {
  auto page = vipInfo();
  if (!page || !attribute || !page->mainInfo->variationsAttributes) return;
  VDVIPVariationUtils::selectAttributeValueFromAttributeAndRefreshAllOtherSelectionAttributesAllVariations(
      value, attribute, *page->mainInfo->variationsAttributes, page->mainInfo->variations.value_or(VDVIPVariations{}));
  if (purchaseInfoSectionView_) purchaseInfoSectionView_->didSelectAttribute(attribute);
  if (variationBlock) variationBlock(page->mainInfo->picturesToShow(), page->mainInfo->picturesToShowForZoom());
}

Ref<VDVIPQuantityViewController> VDVIPCoreSectionsStrategy::createSelectQuantityViewController() {
  auto page = vipInfo();
  auto screen = std::make_shared<VDVIPQuantityViewController>();
  if (!page) return screen;
  const auto& info = *page->mainInfo;
  screen->availableQuantity = info.availableQuantity;
  if (info.variations && !info.variations->empty()) {
    auto variation = VDVIPVariationUtils::getVariationFromVariationsForSelectedAttributes(
        *info.variations, info.variationsAttributes.value_or(VDVIPVariationAttributes{}));
    screen->availableQuantity = variation ? variation->availableQuantity : std::nullopt;
  }
  screen->itemId = info.itemId;
  if (auto shipping = info.shipping()) {
    screen->shippingMethodId = shipping->shippingMethodId;
    if (shipping->action && shipping->action->configuration) {
      screen->extraQueryParams = shipping->action->configuration->queryParams;
    }
  }
  screen->selectedQuantity = info.selectedQuantity();
  screen->isPortano = item() && item()->isPortano;
  platform::Weak<VDVIPCoreSectionsStrategy> weak = weakSelf<VDVIPCoreSectionsStrategy>();
  screen->didSelectQuantityBlock = [weak](const platform::Decimal& quantity) {
    if (auto self = weak.lock()) self->didSelectQuantity(quantity);
  };
  screen->didSelectQuantityChangingShipping = [weak](const platform::Decimal& quantity,
                                                     const Ref<VDVIPShipping>& shipping,
                                                     const Ref<VDVIPShippingCalculatorData>& data) {
    if (auto self = weak.lock())
      self->didSelectQuantityUpdateShippingViewWithAndShippingCalculatorData(quantity, shipping, data);
  };
  return screen;
}

void VDVIPCoreSectionsStrategy::didSelectQuantity(const platform::Decimal& quantity) {
  if (auto page = vipInfo()) page->mainInfo->updateSelectedQuantity(quantity);
  if (purchaseInfoSectionView_) purchaseInfoSectionView_->didSelectQuantity(quantity);
}

void VDVIPCoreSectionsStrategy::didSelectQuantityUpdateShippingViewWithAndShippingCalculatorData(
    const platform::Decimal& quantity, const Ref<VDVIPShipping>& shipping,
    const Ref<VDVIPShippingCalculatorData>& data) {
  auto page = purchaseInfoSectionView_ ? purchaseInfoSectionView_->vipInfo() : vipInfo();
  if (page) {
    page->mainInfo->updateShipping(shipping);
    page->mainInfo->shippingCalculatorData = data;
  }
  didSelectQuantity(quantity);
}

std::optional<std::string> VDVIPCoreSectionsStrategy::selectedVariationIdText() const {
  auto page = vipInfo();
  if (!page || !page->mainInfo->variations || page->mainInfo->variations->empty()) return std::nullopt;
  auto variation = VDVIPVariationUtils::getVariationFromVariationsForSelectedAttributes(
      *page->mainInfo->variations, page->mainInfo->variationsAttributes.value_or(VDVIPVariationAttributes{}));
  if (!variation || !variation->variationId) return std::nullopt;
  return std::to_string(*variation->variationId);
}

std::string VDVIPCoreSectionsStrategy::checkoutLink() const {
  auto page = vipInfo();
  if (!page) return "";
  const auto& info = *page->mainInfo;
  vdvip::QueryPairs query;
  auto add = [&query](const std::string& key, const std::optional<std::string>& value) {
    if (value) query.emplace_back(key, *value);
  };
  if (auto shipping = info.shipping(); shipping && shipping->shippingMethodId) {
    add("shipping_option_id", std::to_string(*shipping->shippingMethodId));
  }
  add("variation_id", selectedVariationIdText());
  if (auto quantity = info.selectedQuantity()) add("quantity", vdvip::decimalText(*quantity));
  auto destination = VDCoreUserDefaults::coreUserDefaults()->shippingDestination();
  if (destination && destination->destinationKey() &&
      destination->destinationKeyType() != VDShippingDestinationKeyTypeNone) {
    add("destination_key", destination->destinationKey());
    add("destination_key_type", std::to_string(static_cast<long>(destination->destinationKeyType())));
  }
  auto payment = info.payment();
  const auto* option = payment && payment->paymentOption ? &*payment->paymentOption : nullptr;
  if (option && option->paymentMethodId && option->paymentTypeId && option->cardId && payment->quantity &&
      option->issuerId) {
    add("payment_method_id", option->paymentMethodId);
    add("payment_type_id", option->paymentTypeId);
    add("payment_card_id", std::to_string(*option->cardId));
    add("payment_installments_quantity", std::to_string(*payment->quantity));
    add("payment_issuer_id", option->issuerId);
  }
  if (vdvip::hasText(page->source)) add("source", page->source);
  const bool subscription = info.isSubscription();
  if (subscription) {
    if (auto frequency = info.selectedSubscriptionFrequency()) add("frequency_id", frequency->identifier);
  }
  return vdvip::appLink("kelto", subscription ? "checkout_subscription" : "checkout", {info.itemId.value_or("")},
                        query);
}

void VDVIPCoreSectionsStrategy::purchaseInfoViewDidTapBuyButton() {
  auto page = vipInfo();
  if (!page) return;
  const auto& info = *page->mainInfo;
  auto price = info.price();
  auto quantity = info.selectedQuantity();
  registrationPostNotificationOriginItemIdPriceQuantity(
      "buy", "", info.itemId,
      price && price->amount ? std::optional<std::string>(vdvip::decimalText(*price->amount)) : std::nullopt,
      quantity ? std::optional<std::string>(vdvip::decimalText(*quantity)) : std::nullopt);
  trackIntention();
  pushURL(checkoutLink(), true);
}

void VDVIPCoreSectionsStrategy::didTapGoSettings() { pushURL("kelto://settings", true); }

void VDVIPCoreSectionsStrategy::showAlert(const Ref<platform::AlertController>& alert) {
  auto c = controller();
  if (auto screen = c ? c->screen() : nullptr) screen->presentViewController(alert, true);
}

// ---- Tracks ----

void VDVIPCoreSectionsStrategy::registrationPostNotificationOriginItemIdPriceQuantity(
    const std::string& flow, const std::string& origin, const std::optional<std::string>& itemId,
    const std::optional<std::string>& price, const std::optional<std::string>& quantity) {
  boost::json::object info{{"registrationFlow", flow}, {"registrationOrigin", origin}};
  if (itemId) info["registrationItemId"] = *itemId;
  if (price) info["registrationPrice"] = *price;
  if (quantity) info["registrationQuantity"] = *quantity;
  platform::NotificationCenter::defaultCenter()->postNotificationName("VDRegistrationFlowConfiguration", nullptr,
                                                                      std::move(info));
}

void VDVIPCoreSectionsStrategy::addDataToTrackBuilderAddingSelectedFrequency(const Ref<VDKeltodataTrackBuilder>& track,
                                                                             bool addingFrequency) const {
  auto page = vipInfo();
  if (!page || !track) return;
  const auto& info = *page->mainInfo;
  if (vdvip::hasText(info.itemId)) track->withDataForKey(boost::json::value(*info.itemId), "item_id");
  if (addingFrequency) {
    auto frequency = info.selectedSubscriptionFrequency();
    if (frequency && !frequency->identifier.empty()) {
      track->withDataForKey(boost::json::value(frequency->identifier), "frequency_selected");
    }
  }
  if (info.hasSubscriptionTrackingExtraData) track->withDictionary(info.subscriptionTrackingExtraData);
  auto variant = VDKeltodataExperiments::getVariantForExperimentTrack(
      VDVIPSubscriptionInfo::subscriptionInfoEnabledExperimentName(), track);
  (void)variant;  // only attaches the experiment to the track
}

void VDVIPCoreSectionsStrategy::trackIntention() {
  auto page = vipInfo();
  if (!page) return;
  auto analytics = VDVIPAnalyticUtils::sharedInstance();
  if (page->mainInfo->isSubscription()) {
    analytics->trackAnalyticsEventWithActionCategoryLabel("SUBSCRIPTION-INTENTION", "SUBSCRIPTIONS", "VIP");
    auto track = VDVIPKeltodataTrackBuilder::sharedInstance()->buildTrackEventWithPath("/vip/subscription_intention");
    addDataToTrackBuilderAddingSelectedFrequency(track, true);
    track->send();
    return;
  }
  analytics->trackAnalyticsEventWithActionCategoryLabel("BUY-INTENTION", "ITEM", "VIP");
  auto track = VDKeltodata::trackEventWithPath("/vip/buy_intention");
  addDataToTrackBuilderAddingSelectedFrequency(track, true);
  if (auto variation = selectedVariationIdText()) track->withDataForKey(boost::json::value(*variation), "variation_id");
  auto quantity = page->mainInfo->selectedQuantity();
  if (quantity && quantity->toDouble() != 0) {
    track->withDataForKey(boost::json::value(vdvip::decimalText(*quantity)), "quantity");
  }
  track->send();
}

void VDVIPCoreSectionsStrategy::trackSubscriptionInfoSelectedWithLabel(const std::string& label) {
  auto page = vipInfo();
  if (!page || page->mainInfo->subscriptionTabs.empty()) return;
  VDVIPAnalyticUtils::sharedInstance()->trackAnalyticsEventWithActionCategoryLabel("KNOWMORE", "SUBSCRIPTIONS", label);
  auto track = VDVIPKeltodataTrackBuilder::sharedInstance()->buildTrackEventWithPath("vip/knowmore_subscription_item");
  addDataToTrackBuilderAddingSelectedFrequency(track, false);
  track->send();
}
