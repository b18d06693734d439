#include "Vendaro/LegacyUI/VDSimpleTableViewCells.h"

#include "VDUI/Extensions/VDFontExtensions.h"

VDTitleTableViewCell::VDTitleTableViewCell()
    : TableViewCell(platform::TableViewCellStyle::Default, kVDTitleTableViewCellReuseIdentifier) {
  myTitleLabel_ = std::make_shared<platform::Label>();
  myTitleLabel_->setFrame(platform::Rect(15, 0, frame().width() - 30, frame().height()));
  myTitleLabel_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  contentView()->addSubview(myTitleLabel_);
}

VDKeyValueTableViewCell::VDKeyValueTableViewCell() {
  double w = frame().width(), h = frame().height();
  keyLabel_ = std::make_shared<platform::Label>();
  keyLabel_->setFrame(platform::Rect(15, 0, w / 2 - 15, h));
  keyLabel_->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth | platform::Autoresizing::kFlexibleHeight);
  valueLabel_ = std::make_shared<platform::Label>();
  valueLabel_->setFrame(platform::Rect(w / 2, 0, w / 2 - 15, h));
  valueLabel_->setTextAlignment(platform::TextAlignment::Right);
  valueLabel_->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth | platform::Autoresizing::kFlexibleHeight);
  contentView()->addSubview(keyLabel_);
  contentView()->addSubview(valueLabel_);
  awakeFromNib();
}

void VDKeyValueTableViewCell::awakeFromNib() {
  keyLabel_->setFont(vd_systemFontFromFont(keyLabel_->font()));
  valueLabel_->setFont(vd_systemFontFromFont(valueLabel_->font()));
}
