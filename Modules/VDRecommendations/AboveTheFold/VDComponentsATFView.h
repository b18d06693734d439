#pragma once
// Items as a non-scrolling vertical stack of full-width rows under an optional title; the intrinsic height
// covers every item row, so all show at once. The twin of VDComponentsCarrouselView, with these differences:
//
//   cell size        "HORIZONTAL" decides first (360 × 130), then instalments text (212 × 328); else 212 × 308.
//                    Every cell is as wide as the view and as high as the cell size.
//   cards            for items of type "VERTICAL", none or "" (other types show as rows)
//   layout           vertical, scrolling off, no spacing, no insets; the view clips to its bounds
//   title            regular 17
//   intrinsic height cell height × number of items (an empty list counts as one row) + the three constraint
//                    constants + the title's height; the more-items row is not counted (it lies below and is
//                    clipped away).

#include "VDRecommendations/Carousel/VDComponentsItemsView.h"

class VDComponentsATFView : public VDComponentsItemsView {
  VD_OBJECT(VDComponentsATFView)

 public:
  static constexpr platform::Size kATFSize{360, 130};

  VDComponentsATFView();

 protected:
  platform::Size cellSizeForItems(const std::vector<VDComponentsCarrouselItem>& items) const override;
  bool showsCardForType(const std::optional<std::string>& type) const override;
  platform::Size itemSize() const override;
  double rowsHeight() const override;
};
