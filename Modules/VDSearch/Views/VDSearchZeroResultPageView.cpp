#include "VDSearch/Views/VDSearchZeroResultPageView.h"

#include <limits>

VD_REGISTER_CLASS(VDSearchZeroResultPageView, platform::View);

namespace {

constexpr double kMargin = 24;
constexpr double kIconSide = 64;

}  // namespace

VDSearchZeroResultPageView::VDSearchZeroResultPageView()
    : labelMainMessage_(std::make_shared<platform::Label>()),
      labelSecondaryMessage_(std::make_shared<platform::Label>()),
      viewSearchIcon_(std::make_shared<platform::ImageView>(platform::Image::named("vdsearch_ic_zrp"))) {
  setAccessibilityIdentifier("search_zrp");
  labelMainMessage_->setAccessibilityIdentifier("search_zrp_main_message");
  labelSecondaryMessage_->setAccessibilityIdentifier("search_zrp_secondary_message");
  labelMainMessage_->setNumberOfLines(0);
  labelSecondaryMessage_->setNumberOfLines(0);
  labelMainMessage_->setTextAlignment(platform::TextAlignment::Center);
  labelSecondaryMessage_->setTextAlignment(platform::TextAlignment::Center);
  addSubview(viewSearchIcon_);
  addSubview(labelMainMessage_);
  addSubview(labelSecondaryMessage_);
}

platform::Ref<VDSearchZeroResultPageView> VDSearchZeroResultPageView::loadFromSearchBundle() {
  return std::make_shared<VDSearchZeroResultPageView>();
}

void VDSearchZeroResultPageView::layoutSubviews() {
  double width = bounds().size.width - 2 * kMargin;
  double y = kMargin * 2;
  viewSearchIcon_->setFrame({{(bounds().size.width - kIconSide) / 2, y}, {kIconSide, kIconSide}});
  y += kIconSide + kMargin;
  for (const auto& label : {labelMainMessage_, labelSecondaryMessage_}) {
    double height = label->sizeThatFits({width, std::numeric_limits<double>::max()}).height;
    label->setFrame({{kMargin, y}, {width, height}});
    y += height + kMargin / 2;
  }
}
