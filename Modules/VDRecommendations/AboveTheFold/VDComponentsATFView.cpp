#include "VDRecommendations/AboveTheFold/VDComponentsATFView.h"

#include <algorithm>

VD_REGISTER_CLASS(VDComponentsATFView, VDComponentsItemsView);

VDComponentsATFView::VDComponentsATFView()
    : VDComponentsItemsView(Style{platform::ScrollDirection::Vertical, false, 0, platform::EdgeInsets{}, 17, true}) {}

platform::Size VDComponentsATFView::cellSizeForItems(const std::vector<VDComponentsCarrouselItem>& items) const {
  for (const auto& item : items) {
    if (!item) continue;
    if (item->type() == kHorizontalType) return kATFSize;
    if (!item->installmentDescription().value_or("").empty()) return kStandarSize;
  }
  return kCompressSize;
}

bool VDComponentsATFView::showsCardForType(const std::optional<std::string>& type) const {
  return !type || type->empty() || *type == kVerticalType;
}

platform::Size VDComponentsATFView::itemSize() const { return platform::Size{frame().width(), cellSize().height}; }

double VDComponentsATFView::rowsHeight() const {
  return cellSize().height * static_cast<double>(std::max<size_t>(items().size(), 1));
}
