#include "VDSearch/Views/VDSearchCategoriesBreadCrumbView.h"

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
