#pragma once
// A table row's view. The content view, the labels and the image view are made on first use and live in
// the content view, so a cell shows (and dumps) only what its screen set up.

#include <string>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Views/View.h"

namespace platform {

enum class TableViewCellStyle { Default, Value1, Value2, Subtitle };
enum class CellAccessoryType { None, DisclosureIndicator, DetailDisclosureButton, Checkmark, DetailButton };
enum class CellSelectionStyle { None, Default, Blue, Gray };

class TableViewCell : public View {
  VD_OBJECT(TableViewCell)

 public:
  static constexpr double kDefaultHeight = 44;

  TableViewCell();
  explicit TableViewCell(TableViewCellStyle style, std::string reuseIdentifier = {});
  ~TableViewCell() override;

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
  TableViewCellStyle style() const { return style_; }

  Ref<View> contentView();
  Ref<Label> textLabel();
  Ref<Label> detailTextLabel();
  Ref<ImageView> imageView();
  // The parts made so far, without making them.
  const Ref<Label>& existingTextLabel() const { return textLabel_; }
  const Ref<Label>& existingDetailTextLabel() const { return detailTextLabel_; }
  const Ref<ImageView>& existingImageView() const { return imageView_; }

  CellAccessoryType accessoryType() const { return accessoryType_; }
  void setAccessoryType(CellAccessoryType type) { accessoryType_ = type; }
  const Ref<View>& accessoryView() const { return accessoryView_; }
  void setAccessoryView(Ref<View> view);
  CellSelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(CellSelectionStyle style) { selectionStyle_ = style; }
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected, bool animated = false) { selected_ = selected; }
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted, bool animated = false) { highlighted_ = highlighted; }
  const EdgeInsets& separatorInset() const { return separatorInset_; }
  void setSeparatorInset(const EdgeInsets& insets) { separatorInset_ = insets; }

  // Called before the table hands the cell out again. The base does nothing.
  virtual void prepareForReuse() {}

  // A fixed size wins; else the width asked and the default height (44).
  Size sizeThatFits(const Size& fitting) const override;
  void layoutSubviews() override;
  std::string debugAttributes() const override;

 private:
  std::string reuseIdentifier_;
  TableViewCellStyle style_ = TableViewCellStyle::Default;
  Ref<View> contentView_;
  Ref<Label> textLabel_;
  Ref<Label> detailTextLabel_;
  Ref<ImageView> imageView_;
  CellAccessoryType accessoryType_ = CellAccessoryType::None;
  Ref<View> accessoryView_;
  CellSelectionStyle selectionStyle_ = CellSelectionStyle::Default;
  bool selected_ = false;
  bool highlighted_ = false;
  EdgeInsets separatorInset_{0, 15, 0, 0};
};

// A section header or footer of a table; its text label is made on first use.
class TableViewHeaderFooterView : public View {
  VD_OBJECT(TableViewHeaderFooterView)

 public:
  TableViewHeaderFooterView() = default;
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
  Ref<View> contentView();
  Ref<Label> textLabel();
  const Ref<Label>& existingTextLabel() const { return textLabel_; }
  virtual void prepareForReuse() {}
  void layoutSubviews() override;

 private:
  std::string reuseIdentifier_;
  Ref<View> contentView_;
  Ref<Label> textLabel_;
};

const char* toString(CellAccessoryType type);

}  // namespace platform
