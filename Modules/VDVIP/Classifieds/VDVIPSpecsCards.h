#pragma once
// Two cards of classified items that only show their section and take no taps:
// - VDVIPHighlightedSpecsSectionView: three equal columns 18 points apart, each a spec's label over its value
//   (the first three attributes; fewer leave empty columns);
// - VDVIPTitledListSectionView: the section's title over a list of entries, each a title over a text.
// Both have a mid-grey separator line on top. Built once, when the card is made. Main loop.

#include "UI/Controls/Label.h"
#include "UI/Controls/StackView.h"
#include "VDVIP/Classifieds/VDVIPSpecsModels.h"
#include "VDVIP/Views/VDVIPSectionView.h"

class VDVIPHighlightedSpecsItemView : public VDVIPView {
  VD_OBJECT(VDVIPHighlightedSpecsItemView)
 public:
  VDVIPHighlightedSpecsItemView();
  // initWithItem: (nothing: an empty column).
  static platform::Ref<VDVIPHighlightedSpecsItemView> initWithItem(const VDVIPHighlightedSpecsItemModel* item);
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::Label>& valueLabel() const { return value_; }
  void layoutSubviews() override;

 private:
  void resetUI();
  platform::Ref<platform::Label> title_, value_;
};

class VDVIPHighlightedSpecsSectionView : public VDVIPSectionView {
  VD_OBJECT(VDVIPHighlightedSpecsSectionView)
 public:
  static constexpr double kColumnSpacing = 18;
  static constexpr size_t kColumns = 3;

  VDVIPHighlightedSpecsSectionView();
  void loadView() override;
  void layoutSubviews() override;
  const platform::Ref<platform::View>& contentView() const { return content_; }
  std::vector<platform::Ref<VDVIPHighlightedSpecsItemView>> columns() const;

 private:
  void addAttributeItemsToView(const platform::Ref<platform::View>& container);
  platform::Ref<platform::View> content_;
};

class VDVIPTitledListItemView : public VDVIPView {
  VD_OBJECT(VDVIPTitledListItemView)
 public:
  VDVIPTitledListItemView();
  static platform::Ref<VDVIPTitledListItemView> initWithItem(const VDVIPTitledListItemModel& item);
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::Label>& textLabel() const { return text_; }
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  void layoutSubviews() override;

 private:
  platform::Ref<platform::Label> title_, text_;
};

class VDVIPTitledListSectionView : public VDVIPSectionView {
  VD_OBJECT(VDVIPTitledListSectionView)
 public:
  VDVIPTitledListSectionView();
  void loadView() override;
  void layoutSubviews() override;
  platform::Size sizeThatFits(const platform::Size& fitting) const override;
  const platform::Ref<platform::Label>& titleLabel() const { return title_; }
  const platform::Ref<platform::StackView>& listStackView() const { return list_; }

 private:
  void updateUI();
  platform::Ref<platform::Label> title_;
  platform::Ref<platform::StackView> list_;
};
