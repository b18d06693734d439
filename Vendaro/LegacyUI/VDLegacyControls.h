#pragma once
// Small controls of the older screens: the round radio mark and the two switch cells.

#include <functional>
#include <optional>
#include <string>

#include "UI/Controls/Control.h"
#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/Switch.h"
#include "UI/Lists/TableViewCell.h"
#include "UI/Views/LayoutConstraint.h"

// A radio mark drawn from three bundle images; it takes no touches, its cell sets the selected state.
// A new radio button is enabled and selected.
class VDLegacyRadioButton : public platform::Control {
  VD_OBJECT(VDLegacyRadioButton)

 public:
  // initWithFrame: (radioButton loads the same from its layout file).
  static platform::Ref<VDLegacyRadioButton> create(const platform::Rect& frame = {});
  static platform::Ref<VDLegacyRadioButton> radioButton() { return create(); }
  VDLegacyRadioButton() = default;

  void initializeProperties();
  void setSelected(bool selected) override;
  void setEnabled(bool enabled) override;
  void setImageViewForSelection();

  const platform::Ref<platform::ImageView>& imageView() const { return imageView_; }
  const std::string& onImageName() const { return onImageName_; }
  void setOnImageName(std::string name) { onImageName_ = std::move(name); }
  const std::string& offImageName() const { return offImageName_; }
  void setOffImageName(std::string name) { offImageName_ = std::move(name); }
  const std::string& disabledImageName() const { return disabledImageName_; }
  void setDisabledImageName(std::string name) { disabledImageName_ = std::move(name); }

 private:
  void showImageNamed(const std::string& name);
  platform::Ref<platform::ImageView> imageView_;
  std::string onImageName_;
  std::string offImageName_;
  std::string disabledImageName_;
};

// A cell with a title and a switch that reports changes through a block.
class VDTableViewCellSwitch : public platform::TableViewCell {
  VD_OBJECT(VDTableViewCellSwitch)

 public:
  static platform::Ref<VDTableViewCellSwitch> create();
  VDTableViewCellSwitch() = default;

  void awakeFromNib();
  void changeValue(platform::Switch& sender);
  // The content's compressed fitting height plus the separator's point.
  double height();

  const platform::Ref<platform::Label>& label() const { return label_; }
  const platform::Ref<platform::Switch>& mySwitch() const { return mySwitch_; }
  void setChangeValueBlock(std::function<void(bool)> block) { changeValueBlock_ = std::move(block); }
  const platform::Ref<platform::LayoutConstraint>& constraintLabelLeadingSpace() const {
    return constraintLabelLeadingSpace_;
  }
  const platform::Ref<platform::LayoutConstraint>& constraintSwitchTrailingSpace() const {
    return constraintSwitchTrailingSpace_;
  }

 private:
  platform::Ref<platform::Label> label_;
  platform::Ref<platform::Switch> mySwitch_;
  std::function<void(bool)> changeValueBlock_;
  platform::Ref<platform::LayoutConstraint> constraintLabelLeadingSpace_;
  platform::Ref<platform::LayoutConstraint> constraintSwitchTrailingSpace_;
};

// The older switch cell: its textLabel is its own title label.
class UITableViewCellSwitch : public platform::TableViewCell {
  VD_OBJECT(UITableViewCellSwitch)

 public:
  UITableViewCellSwitch();
  const platform::Ref<platform::Label>& textLabel() const { return labelTitle_; }
  const platform::Ref<platform::Label>& labelTitle() const { return labelTitle_; }
  const platform::Ref<platform::Switch>& cellSwitch() const { return cellSwitch_; }

 private:
  platform::Ref<platform::Label> labelTitle_;
  platform::Ref<platform::Switch> cellSwitch_;
};
