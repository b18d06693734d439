#include "VDRecommendations/Carousel/VDComponentsCarrouselItemCell.h"

#include <algorithm>

#include "VDRecommendations/Carousel/VDComponentsImageLoading.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_CLASS(VDComponentsCarrouselItemCell, CollectionViewCell);

namespace {
// Positions inside the card (the card's own design; the code sets the rest).
constexpr double kPadding = 12;
constexpr double kPriceTop = 12;
constexpr double kTitleTop = 4;
constexpr double kDiscountTop = 4;
constexpr double kMarkerSize = 32;
}  // namespace

VDComponentsCarrouselItemCell::VDComponentsCarrouselItemCell()
    : imageContainer_(std::make_shared<platform::View>()),
      imageView_(std::make_shared<platform::ImageView>()),
      priceLabel_(std::make_shared<platform::Label>()),
      payConditionsLabel_(std::make_shared<platform::Label>()),
      itemTitleLabel_(std::make_shared<platform::Label>()),
      discountLabel_(std::make_shared<platform::Label>()),
      freeShippingContainer_(std::make_shared<platform::View>()),
      freeShippingIcon_(std::make_shared<platform::ImageView>()),
      favoriteContainer_(std::make_shared<platform::View>()),
      favoriteButton_(std::make_shared<platform::Button>()) {
  setReuseIdentifier(kReuseIdentifier);
  auto content = contentView();
  imageContainer_->addSubview(imageView_);
  for (const auto& view : std::initializer_list<platform::Ref<platform::View>>{
           imageContainer_, priceLabel_, payConditionsLabel_, itemTitleLabel_, discountLabel_, freeShippingContainer_,
           favoriteContainer_}) {
    content->addSubview(view);
  }
  freeShippingContainer_->addSubview(freeShippingIcon_);
  favoriteContainer_->addSubview(favoriteButton_);
  topPayConditionsConstraint_ =
      platform::LayoutConstraint::make(payConditionsLabel_, platform::LayoutAttribute::Top,
                                       platform::LayoutRelation::Equal, priceLabel_, platform::LayoutAttribute::Bottom);
  topPayConditionsConstraint_->setIdentifier("topPayConditions");
  content->addConstraint(topPayConditionsConstraint_);

  priceLabel_->setFont(vd_regularSystemFontOfSize(20));
  payConditionsLabel_->setFont(vd_lightSystemFontOfSize(12));
  itemTitleLabel_->setFont(vd_lightSystemFontOfSize(14));
  itemTitleLabel_->setNumberOfLines(2);
  discountLabel_->setFont(vd_regularSystemFontOfSize(12));

  setCornerRadius(5);
  setClipsToBounds(false);
  shadow_ = VDComponentsShadow{platform::Color::black().withAlpha(0.1), 1, platform::Size{0, 1}, 1, false};

  freeShippingContainer_->setBorderColor(vd_kelto_black().withAlpha(0.1));
  freeShippingContainer_->setBorderWidth(1);
  freeShippingContainer_->setCornerRadius(kFreeShippingHeight / 2);
  freeShippingContainer_->setClipsToBounds(true);

  imageContainer_->setClipsToBounds(true);
  imageContainer_->setBackgroundColor(platform::Color::clear());
  imageView_->setBackgroundColor(platform::Color::clear());
  imageView_->setClipsToBounds(true);
  favoriteContainer_->setHidden(true);
  setNeedsLayout();
}

void VDComponentsCarrouselItemCell::updateWithItem(const VDComponentsCarrouselItem& item, bool expanded) {
  if (!item) return;
  vdrecommendations::loadItemPicture(imageView_, item->thumbnail(), kPlaceholderImageName,
                                     platform::ContentMode::Center);
  itemTitleLabel_->setText(item->name().value_or(""));
  priceLabel_->setText(item->price().value_or(""));
  discountLabel_->setText(item->discountDescription().value_or(""));
  payConditionsLabel_->setText(item->installmentDescription().value_or(""));
  freeShippingContainer_->setHidden(!item->isFreeShipping());
  if (expanded) {
    topPayConditionsConstraint_->setConstant(kVDComponentsTopPayConditionsPadding);
    // Every card keeps the instalments line, so the rows line up.
    if (payConditionsLabel_->text().empty()) payConditionsLabel_->setText(" ");
  } else {
    topPayConditionsConstraint_->setConstant(0);
  }
  setNeedsLayout();
}

void VDComponentsCarrouselItemCell::setFavorite(bool favorite) {
  favorite_ = favorite;
  favoriteContainer_->setHidden(!favorite);
}

void VDComponentsCarrouselItemCell::layoutSubviews() {
  platform::CollectionViewCell::layoutSubviews();
  const double width = bounds().width();
  const double inner = std::max(0.0, width - 2 * kPadding);
  imageContainer_->setFrame(platform::Rect(0, 0, width, width * 0.75));
  imageView_->setFrame(imageContainer_->bounds());
  // The picture's top corners follow the card's; the mask is made for the picture's bounds.
  imageMask_ = VDComponentsCornerMask{imageView_->bounds(), 5, true, true, false, false};
  favoriteContainer_->setFrame(platform::Rect(width - kMarkerSize - 8, 8, kMarkerSize, kMarkerSize));
  favoriteButton_->setFrame(favoriteContainer_->bounds());

  double y = imageContainer_->frame().maxY() + kPriceTop;
  auto place = [&](const platform::Ref<platform::Label>& label, double top) {
    auto size = label->sizeThatFits(platform::Size{inner, platform::kUnlimited});
    label->setFrame(platform::Rect(kPadding, y + top, inner, size.height));
    y = label->frame().maxY();
  };
  place(priceLabel_, 0);
  place(payConditionsLabel_, topPayConditionsConstraint_->effectiveConstant());
  place(itemTitleLabel_, kTitleTop);
  place(discountLabel_, kDiscountTop);
  freeShippingContainer_->setFrame(platform::Rect(kPadding, y + kDiscountTop, inner / 2, kFreeShippingHeight));
  freeShippingIcon_->setFrame(freeShippingContainer_->bounds());
}
