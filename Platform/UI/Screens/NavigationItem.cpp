#include "UI/Screens/NavigationItem.h"

#include "UI/Views/View.h"

namespace platform {

VD_REGISTER_CLASS(NavigationItem, Object);

void NavigationItem::setLeftBarButtonItem(const Ref<BarButtonItem>& item) {
  left_.clear();
  if (item) left_.push_back(item);
}

void NavigationItem::setRightBarButtonItem(const Ref<BarButtonItem>& item) {
  right_.clear();
  if (item) right_.push_back(item);
}

std::vector<Ref<BarButtonItem>> NavigationItem::allItems() const {
  std::vector<Ref<BarButtonItem>> all = left_;
  all.insert(all.end(), right_.begin(), right_.end());
  if (backItem_) all.push_back(backItem_);
  return all;
}

}  // namespace platform
