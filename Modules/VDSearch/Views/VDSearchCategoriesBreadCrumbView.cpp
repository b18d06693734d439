#include "VDSearch/Views/VDSearchCategoriesBreadCrumbView.h"

#include <algorithm>

#include "UI/Controls/Control.h"

VD_REGISTER_CLASS(VDSearchCategoriesBreadCrumbView, platform::View);

VDSearchCategoriesBreadCrumbView::VDSearchCategoriesBreadCrumbView()
    : pathLabel_(std::make_shared<platform::Label>()), filterButton_(std::make_shared<platform::Button>("Filtrar")) {
  setAccessibilityIdentifier("search_breadcrumb");
  pathLabel_->setAccessibilityIdentifier("search_breadcrumb_path");
  filterButton_->setAccessibilityIdentifier("search_breadcrumb_filter");
  addSubview(pathLabel_);
  addSubview(filterButton_);
  filterButton_->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control&) {
    if (auto delegate = delegate_.lock()) delegate->categoriesBreadCrumbViewDidTapOnFilterButton(*this);
  });
}

void VDSearchCategoriesBreadCrumbView::updateCategoriesBreadCrumbViewWithCategoriesBreadCrumb(
    const platform::Ref<VDSearchCategoriesBreadCrumb>& crumb) {
  breadCrumb_ = crumb;
  std::string path;
  for (const auto& applied : crumb ? crumb->appliedCategories : decltype(crumb->appliedCategories){}) {
    if (!applied || !applied->valueName) continue;
    path += (path.empty() ? "" : " > ") + *applied->valueName;
  }
  pathLabel_->setText(path);
}

void VDSearchCategoriesBreadCrumbView::layoutSubviews() {
  constexpr double kMargin = 8;
  const auto size = bounds().size;
  auto button = filterButton_->sizeThatFits(size);
  filterButton_->setFrame({{size.width - button.width - kMargin, (size.height - button.height) / 2}, button});
  double pathWidth = filterButton_->isHidden() ? size.width - 2 * kMargin : size.width - button.width - 3 * kMargin;
  pathLabel_->setFrame({{kMargin, 0}, {std::max(0.0, pathWidth), size.height}});
}
