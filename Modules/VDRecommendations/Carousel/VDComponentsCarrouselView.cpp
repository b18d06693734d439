#include "VDRecommendations/Carousel/VDComponentsCarrouselView.h"

VD_REGISTER_CLASS(VDComponentsCarrouselView, VDComponentsItemsView);

VDComponentsCarrouselView::VDComponentsCarrouselView()
    : VDComponentsItemsView(
          Style{platform::ScrollDirection::Horizontal, true, 16, platform::EdgeInsets{0, 16, 0, 16}, 18, false}) {}

platform::Size VDComponentsCarrouselView::cellSizeForItems(const std::vector<VDComponentsCarrouselItem>& items) const {
  for (const auto& item : items) {
    if (!item) continue;
    if (!item->installmentDescription().value_or("").empty()) return kStandarSize;
    if (item->type() == kHorizontalType) return kATFSize;
  }
  return kCompressSize;
}

bool VDComponentsCarrouselView::showsCardForType(const std::optional<std::string>& type) const {
  return !type || *type == kVerticalType;
}
