#pragma once
// Items in one horizontally scrolling row of equal cells under an optional title, closed by the more-items
// cell when the embedder offers more. Items of type "VERTICAL" (or none) show as cards
// (VDComponentsCarrouselItemCell), any other type, the empty one included, as rows (VDComponentsATFItemCell);
// every card's favourite marker comes from VDBookmarksManager.
//
// Cell size, worked out on every change of the items: 212 × 308, unless an item decides first, walking in
// order: an item with instalments text gives 212 × 328 (every card then shows the instalments line), an item
// of type "HORIZONTAL" gives 360 × 131. Row: line spacing 16, section insets 16 left and right; title font
// regular 18. Intrinsic height = cell height + the three constraint constants + the title's height.
//
//   auto carousel = std::make_shared<VDComponentsCarrouselView>();
//   carousel->setTitle("Recommended for you");
//   carousel->setItems(vdCarrouselItems(model->items()));
//   carousel->setDidTouchItem([weakScreen](const auto& item, const auto&) { ...open item->actionURL()... });

#include "VDRecommendations/Carousel/VDComponentsItemsView.h"

class VDComponentsCarrouselView : public VDComponentsItemsView {
  VD_OBJECT(VDComponentsCarrouselView)

 public:
  static constexpr platform::Size kATFSize{360, 131};

  VDComponentsCarrouselView();

 protected:
  platform::Size cellSizeForItems(const std::vector<VDComponentsCarrouselItem>& items) const override;
  bool showsCardForType(const std::optional<std::string>& type) const override;
};
