#pragma once
// The horizontal item row of the carousel and the above-the-fold list: thumbnail, price, title and discount.

#include <string>

#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/CollectionViewCell.h"
#include "VDRecommendations/Models/VDComponentsCarrouselItemProtocol.h"

class VDComponentsATFItemCell : public platform::CollectionViewCell {
  VD_OBJECT(VDComponentsATFItemCell)

 public:
  static inline const std::string kReuseIdentifier = "VDComponentsATFItemCell";
  static inline const std::string kPlaceholderImageName = "VDRecommendationsATFnoPicP";

  VDComponentsATFItemCell();

  void updateWithItem(const VDComponentsCarrouselItem& item);
  // Stored only: the row shows no favourite marker.
  bool favorite() const { return favorite_; }
  void setFavorite(bool favorite) { favorite_ = favorite; }

  const platform::Ref<platform::Label>& priceLabel() const { return priceLabel_; }
  const platform::Ref<platform::Label>& itemTitleLabel() const { return itemTitleLabel_; }
  const platform::Ref<platform::Label>& discountLabel() const { return discountLabel_; }
  const platform::Ref<platform::ImageView>& thumbnailView() const { return thumbnailView_; }
  // Always hidden.
  const platform::Ref<platform::Button>& UICardButton() const { return cardButton_; }

  void layoutSubviews() override;

 private:
  platform::Ref<platform::Label> priceLabel_;
  platform::Ref<platform::Label> itemTitleLabel_;
  platform::Ref<platform::Label> discountLabel_;
  platform::Ref<platform::ImageView> thumbnailView_;
  platform::Ref<platform::Button> cardButton_;
  bool favorite_ = false;
};
