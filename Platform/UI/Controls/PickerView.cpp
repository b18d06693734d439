#include "UI/Controls/PickerView.h"

namespace platform {

VD_REGISTER_CLASS(PickerView, View);

int PickerView::numberOfComponents() {
  auto source = dataSource_.lock();
  return source ? source->numberOfComponentsInPickerView(*this) : 0;
}

int PickerView::numberOfRowsInComponent(int component) {
  auto source = dataSource_.lock();
  if (!source || component < 0 || component >= numberOfComponents()) return 0;
  return source->numberOfRowsInComponent(*this, component);
}

std::optional<std::string> PickerView::titleForRow(int row, int component) {
  auto delegate = delegate_.lock();
  return delegate ? delegate->titleForRow(*this, row, component) : std::nullopt;
}

int PickerView::selectedRowInComponent(int component) const {
  if (component < 0 || static_cast<size_t>(component) >= selected_.size()) return -1;
  return selected_[static_cast<size_t>(component)];
}

void PickerView::selectRow(int row, int component, bool animated) {
  if (row < 0 || row >= numberOfRowsInComponent(component)) return;
  if (selected_.size() <= static_cast<size_t>(component)) selected_.resize(static_cast<size_t>(component) + 1, -1);
  selected_[static_cast<size_t>(component)] = row;
}

bool PickerView::simulateSelectRow(int row, int component) {
  if (row < 0 || row >= numberOfRowsInComponent(component)) return false;
  selectRow(row, component);
  if (auto delegate = delegate_.lock()) delegate->didSelectRow(*this, row, component);
  return true;
}

}  // namespace platform
