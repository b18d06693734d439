#pragma once
// The category breadcrumb of the results screen: the path of applied categories (their value names) and a
// filter button. This is the least the results screen needs: it keeps the last breadcrumb, shows its path as
// text, and sends the filter button's tap to its delegate. Main loop only.

#include <string>

#include "UI/Controls/Button.h"
#include "UI/Controls/Label.h"
#include "VDSearch/Model/VDSearchCategoriesBreadCrumb.h"

class VDSearchCategoriesBreadCrumbView;

class VDSearchCategoriesBreadCrumbViewDelegate {
 public:
  virtual ~VDSearchCategoriesBreadCrumbViewDelegate() = default;
  virtual void categoriesBreadCrumbViewDidTapOnFilterButton(VDSearchCategoriesBreadCrumbView& view) {}
};

class VDSearchCategoriesBreadCrumbView : public platform::View {
  VD_OBJECT(VDSearchCategoriesBreadCrumbView)

 public:
  VDSearchCategoriesBreadCrumbView();

  void updateCategoriesBreadCrumbViewWithCategoriesBreadCrumb(const platform::Ref<VDSearchCategoriesBreadCrumb>& crumb);
  void showFilterButton() { filterButton_->setHidden(false); }
  void hideFilterButton() { filterButton_->setHidden(true); }

  const platform::Ref<VDSearchCategoriesBreadCrumb>& categoriesBreadCrumb() const { return breadCrumb_; }
  // The applied categories' value names joined by " > ".
  std::string pathText() const { return pathLabel_->text(); }
  const platform::Ref<platform::Button>& filterButton() const { return filterButton_; }
  std::shared_ptr<VDSearchCategoriesBreadCrumbViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<VDSearchCategoriesBreadCrumbViewDelegate>& delegate) { delegate_ = delegate; }

  void layoutSubviews() override;

 private:
  platform::Ref<VDSearchCategoriesBreadCrumb> breadCrumb_;
  platform::Ref<platform::Label> pathLabel_;
  platform::Ref<platform::Button> filterButton_;
  std::weak_ptr<VDSearchCategoriesBreadCrumbViewDelegate> delegate_;
};
