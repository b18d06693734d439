#pragma once
// Two simple cells of the older lists: one title label (reuse identifier "TitleTableViewCell"), and a key
// label beside a value label in the kit's system fonts.

#include "UI/Lists/TableViewCell.h"

inline const std::string kVDTitleTableViewCellReuseIdentifier = "TitleTableViewCell";

class VDTitleTableViewCell : public platform::TableViewCell {
  VD_OBJECT(VDTitleTableViewCell)

 public:
  VDTitleTableViewCell();
  const platform::Ref<platform::Label>& myTitleLabel() const { return myTitleLabel_; }

 private:
  platform::Ref<platform::Label> myTitleLabel_;
};

class VDKeyValueTableViewCell : public platform::TableViewCell {
  VD_OBJECT(VDKeyValueTableViewCell)

 public:
  // Builds the two labels, then awakeFromNib.
  VDKeyValueTableViewCell();
  // Gives each label the kit's system font of its current font, key label first.
  void awakeFromNib();
  const platform::Ref<platform::Label>& keyLabel() const { return keyLabel_; }
  const platform::Ref<platform::Label>& valueLabel() const { return valueLabel_; }

 private:
  platform::Ref<platform::Label> keyLabel_;
  platform::Ref<platform::Label> valueLabel_;
};
