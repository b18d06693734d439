#include "VDVIP/Strategies/VDVIPClassifiedSectionsStrategy.h"

using platform::Ref;
using Strategy = VDVIPSectionsStrategy;

VD_REGISTER_CLASS(VDVIPClassifiedSectionsStrategy, VDVIPSectionsStrategy);

namespace {

// A card of the classified table whose tap opens its section's link.
template <class Card>
Strategy::CardBuilder linkedCard() {
  return [](Strategy& s, const Ref<VDVIPSection>& section) -> Ref<VDVIPSectionView> {
    auto card = VDVIPSectionView::make<Card>(s.vipInfo(), section);
    if (section->url && !section->url->empty()) {
      platform::Weak<Strategy> weak = s.weakSelf<Strategy>();
      card->setInteractionBlock([weak, url = *section->url, title = section->title] {
        if (auto self = weak.lock()) self->pushOrOpenWebViewWithURLTitle(url, title);
      });
    }
    return card;
  };
}

}  // namespace

VDVIPClassifiedSectionsStrategy::VDVIPClassifiedSectionsStrategy() {
  sectionsDictionary_ = {
      {"models_carousel", linkedCard<VDVIPCarouselForModelsView>()},
      {"location", linkedCard<VDVIPMapCardView>()},
      {"no_content", linkedCard<VDVIPDescriptionSectionView>()},
      {"text", linkedCard<VDVIPDescriptionSectionView>()},
      {"reservation", linkedCard<VDVIPReservationSectionView>()},
      {"description", linkedCard<VDVIPDescriptionSectionView>()},
      {"seller_info", linkedCard<VDVIPSellerCardView>()},
      {"reviews", linkedCard<VDVIPReviewCardView>()},
      {"highlighted_specs", linkedCard<VDVIPHighlightedSpecsSectionView>()},
      {"developer_seller_info", linkedCard<VDVIPDeveloperSellerInfoSectionView>()},
      {"reputation", linkedCard<VDVIPReputationCardSectionView>()},
      {"titled_list", linkedCard<VDVIPTitledListSectionView>()},
      {"loyalty", linkedCard<VDVIPLoyaltyBlockView>()},
  };
}

Ref<VDVIPSectionView> VDVIPClassifiedSectionsStrategy::sectionViewForSection(const Ref<VDVIPSection>& section) {
  if (auto card = VDVIPSectionsStrategy::sectionViewForSection(section)) return card;
  if (!section || !section->type) return nullptr;
  auto it = sectionsDictionary_.find(*section->type);
  return it == sectionsDictionary_.end() ? nullptr : it->second(*this, section);
}

std::optional<Strategy::InteractionMaker> VDVIPClassifiedSectionsStrategy::actionSelectorForType(
    const std::optional<std::string>& type) const {
  if (!type || !sectionsDictionary_.contains(*type)) return std::nullopt;
  return Strategy::InteractionMaker([](Strategy& s, const Ref<VDVIPSection>& section) -> std::function<void()> {
    if (!section->url || section->url->empty()) return {};
    platform::Weak<Strategy> weak = s.weakSelf<Strategy>();
    return [weak, url = *section->url, title = section->title] {
      if (auto self = weak.lock()) self->pushOrOpenWebViewWithURLTitle(url, title);
    };
  });
}

VDVIPCards VDVIPClassifiedSectionsStrategy::getSectionsViewArray() {
  auto page = vipInfo();
  if (!page || !page->sections) return {};
  return sectionsViewsFromArrayCheckExistence(*page->sections, true);
}

VDVIPCards VDVIPClassifiedSectionsStrategy::viewsForPreLoading() {
  if (!headerView_) {
    headerView_ = VDVIPSectionView::make<VDVIPClassifiedBasicInfoView>(vipInfo(), nullptr);
    headerView_->favoritesBlock = getFavoritesTappedBlock();
  }
  return {headerView_};
}

void VDVIPClassifiedSectionsStrategy::reloadPreloadedViews() {
  if (!headerView_) return;
  headerView_->setVipInfo(vipInfo());
  headerView_->refreshViewInfo();
}

std::function<void(int)> VDVIPClassifiedSectionsStrategy::getFavoritesTappedBlock() {
  auto page = vipInfo();
  if (!page || !page->mainInfo->isBookmarkOnPrice()) return {};
  platform::Weak<VDVIPClassifiedSectionsStrategy> weak = weakSelf<VDVIPClassifiedSectionsStrategy>();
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

void VDVIPClassifiedSectionsStrategy::setFavoriteSelected(bool selected) {
  if (headerView_) headerView_->setFavoriteSelected(selected);
}
