#pragma once
// The cell that closes a carousel when its embedder offers more items: one label with the module's
// "more_items_label" text.

#include <string>

#include "UI/Controls/Label.h"
#include "UI/Lists/CollectionViewCell.h"

class VDComponentsCarrouselMoreItemCell : public platform::CollectionViewCell {
  VD_OBJECT(VDComponentsCarrouselMoreItemCell)

 public:
  static inline const std::string kReuseIdentifier = "VDComponentsCarrouselMoreItemCell";
  static inline const std::string kTextKey = "more_items_label";
  static inline const std::string kStringsTable = "VDRecommendationsLocalizable";

  VDComponentsCarrouselMoreItemCell();

  const platform::Ref<platform::Label>& label() const { return label_; }
  void layoutSubviews() override;

 private:
  platform::Ref<platform::Label> label_;
};
