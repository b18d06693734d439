#include "VDRecommendations/Carousel/VDComponentsATFItemCell.h"

#include <algorithm>

#include "VDRecommendations/Carousel/VDComponentsImageLoading.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_CLASS(VDComponentsATFItemCell, CollectionViewCell);

namespace {
constexpr double kPadding = 16;
constexpr double kThumbnailSize = 96;
constexpr double kSpacing = 4;
}  // namespace

VDComponentsATFItemCell::VDComponentsATFItemCell()
    : priceLabel_(std::make_shared<platform::Label>()),
      itemTitleLabel_(std::make_shared<platform::Label>()),
      discountLabel_(std::make_shared<platform::Label>()),
      thumbnailView_(std::make_shared<platform::ImageView>()),
      cardButton_(std::make_shared<platform::Button>()) {
  setReuseIdentifier(kReuseIdentifier);
  auto content = contentView();
  for (const auto& view : std::initializer_list<platform::Ref<platform::View>>{
           thumbnailView_, priceLabel_, itemTitleLabel_, discountLabel_, cardButton_}) {
    content->addSubview(view);
  }
  priceLabel_->setFont(vd_regularSystemFontOfSize(20));
  itemTitleLabel_->setFont(vd_lightSystemFontOfSize(14));
  itemTitleLabel_->setTextColor(vd_kelto_dark_grey());
  itemTitleLabel_->setNumberOfLines(2);
  discountLabel_->setFont(vd_regularSystemFontOfSize(14));
  thumbnailView_->setBackgroundColor(platform::Color::clear());
  cardButton_->setHidden(true);
}

void VDComponentsATFItemCell::updateWithItem(const VDComponentsCarrouselItem& item) {
  if (!item) return;
  vdrecommendations::loadItemPicture(thumbnailView_, item->thumbnail(), kPlaceholderImageName,
                                     platform::ContentMode::ScaleAspectFit);
  thumbnailView_->setBorderColor(vd_kelto_light_grey());
  thumbnailView_->setBorderWidth(1);
  thumbnailView_->setCornerRadius(4.2);
  itemTitleLabel_->setText(item->name().value_or(""));
  priceLabel_->setText(item->price().value_or(""));
  discountLabel_->setText(item->discountDescription().value_or(""));
  cardButton_->setHidden(true);
  setNeedsLayout();
}

void VDComponentsATFItemCell::layoutSubviews() {
  platform::CollectionViewCell::layoutSubviews();
  const double height = bounds().height();
  const double thumbnail = std::min(kThumbnailSize, std::max(0.0, height - 2 * kSpacing));
  thumbnailView_->setFrame(platform::Rect(kPadding, (height - thumbnail) / 2, thumbnail, thumbnail));
  const double x = thumbnailView_->frame().maxX() + kPadding;
  const double inner = std::max(0.0, bounds().width() - x - kPadding);
  double y = kPadding;
  for (const auto& label : {itemTitleLabel_, priceLabel_, discountLabel_}) {
    auto size = label->sizeThatFits(platform::Size{inner, platform::kUnlimited});
    label->setFrame(platform::Rect(x, y, inner, size.height));
    y = label->frame().maxY() + kSpacing;
  }
  cardButton_->setFrame(bounds());
}
