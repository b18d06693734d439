#include "Vendaro/LegacyUI/VDLegacyControls.h"

#include "VDUI/Extensions/VDFontExtensions.h"
#include "Vendaro/LegacyUI/VDViewCategories.h"
#include "Vendaro/Utilities/VDUtil.h"

using platform::LayoutAttribute;
using platform::LayoutConstraint;
using platform::LayoutRelation;

platform::Ref<VDLegacyRadioButton> VDLegacyRadioButton::create(const platform::Rect& frame) {
  auto radio = std::make_shared<VDLegacyRadioButton>();
  radio->setFrame(frame);
  radio->imageView_ = std::make_shared<platform::ImageView>();
  radio->imageView_->setFrame(radio->bounds());
  radio->imageView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  radio->addSubview(radio->imageView_);
  radio->addConstraints(vd_constraintsPinningToEdges(radio, radio->imageView_, 0, platform::kLayoutPriorityRequired));
  radio->initializeProperties();
  return radio;
}

void VDLegacyRadioButton::initializeProperties() {
  setUserInteractionEnabled(false);
  onImageName_ = "radio_on";
  offImageName_ = "radio_off";
  disabledImageName_ = "radio_dis";
  setEnabled(true);
  setSelected(true);
}

void VDLegacyRadioButton::showImageNamed(const std::string& name) {
  if (imageView_) imageView_->setImageName(name);
}

void VDLegacyRadioButton::setSelected(bool selected) {
  Control::setSelected(selected);
  if (isEnabled()) setImageViewForSelection();
}

void VDLegacyRadioButton::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
  if (enabled) {
    setImageViewForSelection();
  } else {
    showImageNamed(disabledImageName_);
  }
}

void VDLegacyRadioButton::setImageViewForSelection() { showImageNamed(isSelected() ? onImageName_ : offImageName_); }

platform::Ref<VDTableViewCellSwitch> VDTableViewCellSwitch::create() {
  auto cell = std::make_shared<VDTableViewCellSwitch>();
  auto content = cell->contentView();
  cell->label_ = std::make_shared<platform::Label>();
  cell->label_->setFrame(platform::Rect(15, 0, content->frame().width() - 90, content->frame().height()));
  cell->mySwitch_ = std::make_shared<platform::Switch>();
  cell->mySwitch_->setFrame(platform::Rect(content->frame().width() - 66, 6, 51, 31));
  content->addSubview(cell->label_);
  content->addSubview(cell->mySwitch_);
  cell->constraintLabelLeadingSpace_ = LayoutConstraint::make(
      cell->label_, LayoutAttribute::Leading, LayoutRelation::Equal, content, LayoutAttribute::Leading, 1, 15);
  cell->constraintSwitchTrailingSpace_ = LayoutConstraint::make(
      content, LayoutAttribute::Trailing, LayoutRelation::Equal, cell->mySwitch_, LayoutAttribute::Trailing, 1, 15);
  content->addConstraint(cell->constraintLabelLeadingSpace_);
  content->addConstraint(cell->constraintSwitchTrailingSpace_);
  cell->awakeFromNib();
  return cell;
}

void VDTableViewCellSwitch::awakeFromNib() {
  VDUtil::setAccessibilityIdOfView("Cell switch title", label_);
  contentView()->setBackgroundColor(platform::Color::white());
  mySwitch_->addTarget<VDTableViewCellSwitch, platform::Switch>(platform::retained<VDTableViewCellSwitch>(this),
                                                                platform::ControlEvent::ValueChanged,
                                                                &VDTableViewCellSwitch::changeValue);
  label_->setFont(vd_systemFontFromFont(label_->font()));
}

void VDTableViewCellSwitch::changeValue(platform::Switch& sender) {
  if (changeValueBlock_) changeValueBlock_(sender.isOn());
}

double VDTableViewCellSwitch::height() { return vd_heightForCompressedSize(platform::retained<platform::View>(this)); }

UITableViewCellSwitch::UITableViewCellSwitch() {
  auto content = contentView();
  labelTitle_ = std::make_shared<platform::Label>();
  labelTitle_->setFrame(platform::Rect(15, 0, content->frame().width() - 90, content->frame().height()));
  cellSwitch_ = std::make_shared<platform::Switch>();
  cellSwitch_->setFrame(platform::Rect(content->frame().width() - 66, 6, 51, 31));
  content->addSubview(labelTitle_);
  content->addSubview(cellSwitch_);
}
