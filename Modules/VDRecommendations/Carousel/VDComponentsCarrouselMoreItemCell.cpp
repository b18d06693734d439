#include "VDRecommendations/Carousel/VDComponentsCarrouselMoreItemCell.h"

#include "VDRecommendations/Bundle/VDRecommendationsBundle.h"
#include "VDUI/Extensions/VDFontExtensions.h"

VD_REGISTER_CLASS(VDComponentsCarrouselMoreItemCell, CollectionViewCell);

VDComponentsCarrouselMoreItemCell::VDComponentsCarrouselMoreItemCell() : label_(std::make_shared<platform::Label>()) {
  setReuseIdentifier(kReuseIdentifier);
  contentView()->addSubview(label_);
  label_->setFont(vd_regularSystemFontOfSize(14));
  label_->setTextAlignment(platform::TextAlignment::Center);
  label_->setText(VDRecommendationsBundle::localizedString(kTextKey, kStringsTable));
}

void VDComponentsCarrouselMoreItemCell::layoutSubviews() {
  platform::CollectionViewCell::layoutSubviews();
  auto size = label_->sizeThatFits(platform::Size{bounds().width(), platform::kUnlimited});
  label_->setFrame(platform::Rect(0, (bounds().height() - size.height) / 2, bounds().width(), size.height));
}
