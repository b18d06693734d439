#pragma once
// A picker view: wheels (components) of rows whose count comes from a data source and whose titles come from
// a delegate (both held weakly). A user's choice (simulateSelectRow) selects the row and tells the delegate;
// selectRow does not. Main loop only.

#include <optional>
#include <string>
#include <vector>

#include "UI/Views/View.h"

namespace platform {

class PickerView;

class PickerViewDataSource {
 public:
  virtual ~PickerViewDataSource() = default;
  virtual int numberOfComponentsInPickerView(PickerView& picker) = 0;
  virtual int numberOfRowsInComponent(PickerView& picker, int component) = 0;
};

class PickerViewDelegate {
 public:
  virtual ~PickerViewDelegate() = default;
  virtual std::optional<std::string> titleForRow(PickerView& picker, int row, int component) { return std::nullopt; }
  virtual void didSelectRow(PickerView& picker, int row, int component) {}
};

class PickerView : public View {
  VD_OBJECT(PickerView)

 public:
  PickerView() = default;

  void setDataSource(Weak<PickerViewDataSource> dataSource) { dataSource_ = std::move(dataSource); }
  void setDelegate(Weak<PickerViewDelegate> delegate) { delegate_ = std::move(delegate); }

  int numberOfComponents();
  int numberOfRowsInComponent(int component);
  std::optional<std::string> titleForRow(int row, int component);
  // -1 when nothing is selected in the component.
  int selectedRowInComponent(int component) const;
  // Ignored for a row or component outside the data.
  void selectRow(int row, int component, bool animated = false);
  // A user's choice: selects and tells the delegate; false when the row is outside the data.
  bool simulateSelectRow(int row, int component);

  Size sizeThatFits(const Size& fitting) const override { return fixedSize() ? *fixedSize() : Size{320, 216}; }

 private:
  Weak<PickerViewDataSource> dataSource_;
  Weak<PickerViewDelegate> delegate_;
  std::vector<int> selected_;
};

}  // namespace platform
