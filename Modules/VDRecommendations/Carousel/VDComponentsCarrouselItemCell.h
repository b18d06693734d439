#pragma once
// The vertical item card of the carousel and the above-the-fold list: picture with rounded top corners,
// price, instalments, title, discount, free-shipping badge and favourite marker. Built in code with the
// outlets below; the card draws a live shadow (kept as values: the headless UI has no layers to draw).

#include <string>

#include "UI/Controls/Button.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Lists/CollectionViewCell.h"
#include "UI/Views/LayoutConstraint.h"
#include "VDRecommendations/Models/VDComponentsCarrouselItemProtocol.h"

// The space above the instalments text of an expanded card.
inline constexpr double kVDComponentsTopPayConditionsPadding = 4.0;

// A layer's shadow as the card sets it.
struct VDComponentsShadow {
  platform::Color color;
  double opacity = 0;
  platform::Size offset;
  double radius = 0;
  bool rasterizes = false;
};

// A mask that rounds some corners of a view's bounds.
struct VDComponentsCornerMask {
  platform::Rect frame;
  double radius = 0;
  bool topLeft = false;
  bool topRight = false;
  bool bottomLeft = false;
  bool bottomRight = false;
};

class VDComponentsCarrouselItemCell : public platform::CollectionViewCell {
  VD_OBJECT(VDComponentsCarrouselItemCell)

 public:
  static inline const std::string kReuseIdentifier = "VDComponentsCarrouselItemCell";
  static inline const std::string kPlaceholderImageName = "VDRecommendationsnoPicP";
  // The badge's height as laid out; its corner radius is half of it.
  static constexpr double kFreeShippingHeight = 18;

  VDComponentsCarrouselItemCell();

  // Fills the card; `expanded` gives every card the instalments line (blank when the item has none).
  void updateWithItem(const VDComponentsCarrouselItem& item, bool expanded);
  bool favorite() const { return favorite_; }
  // Shows (true) or hides the favourite marker.
  void setFavorite(bool favorite);

  const platform::Ref<platform::View>& imageContainer() const { return imageContainer_; }
  const platform::Ref<platform::ImageView>& imageView() const { return imageView_; }
  const platform::Ref<platform::Label>& priceLabel() const { return priceLabel_; }
  const platform::Ref<platform::Label>& payConditionsLabel() const { return payConditionsLabel_; }
  const platform::Ref<platform::LayoutConstraint>& topPayConditionsConstraint() const {
    return topPayConditionsConstraint_;
  }
  const platform::Ref<platform::Label>& itemTitleLabel() const { return itemTitleLabel_; }
  const platform::Ref<platform::Label>& discountLabel() const { return discountLabel_; }
  const platform::Ref<platform::View>& freeShippingContainer() const { return freeShippingContainer_; }
  const platform::Ref<platform::ImageView>& freeShippingIcon() const { return freeShippingIcon_; }
  const platform::Ref<platform::View>& favoriteContainer() const { return favoriteContainer_; }
  const platform::Ref<platform::Button>& favoriteButton() const { return favoriteButton_; }
  const VDComponentsShadow& shadow() const { return shadow_; }
  const VDComponentsCornerMask& imageMask() const { return imageMask_; }

  void layoutSubviews() override;

 private:
  platform::Ref<platform::View> imageContainer_;
  platform::Ref<platform::ImageView> imageView_;
  platform::Ref<platform::Label> priceLabel_;
  platform::Ref<platform::Label> payConditionsLabel_;
  platform::Ref<platform::LayoutConstraint> topPayConditionsConstraint_;
  platform::Ref<platform::Label> itemTitleLabel_;
  platform::Ref<platform::Label> discountLabel_;
  platform::Ref<platform::View> freeShippingContainer_;
  platform::Ref<platform::ImageView> freeShippingIcon_;
  platform::Ref<platform::View> favoriteContainer_;
  platform::Ref<platform::Button> favoriteButton_;
  VDComponentsShadow shadow_;
  VDComponentsCornerMask imageMask_;
  bool favorite_ = false;
};
