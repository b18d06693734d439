#pragma once
// A titled container of one section's element views (VDVIPDescriptionSubSectionStrategy): one per row, or
// two per row for "attributes" (a lone last element fills its row). Built by the full description's
// strategy, by the page's classified "text" cards (made as a card: the content is the page section) and by
// the reservation detail. Without a title there is no title area and no separator. Main loop.
//
//   auto container = VDVIPGenericContainerView::initWithSection(content);
//   container->setBottomSeparatorHidden(true);

#include <optional>
#include <vector>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/StackView.h"
#include "VDVIP/Views/Description/VDVIPDescriptionSectionStrategy.h"
#include "VDVIP/Views/VDVIPSectionView.h"

class VDVIPGenericContainerView : public VDVIPSectionView {
  VD_OBJECT(VDVIPGenericContainerView)
 public:
  VDVIPGenericContainerView();
  // initWithSection:
  static platform::Ref<VDVIPGenericContainerView> initWithSection(VDVIPDescriptionSectionContent section);
  // Builds the title and the elements (from the page section when the container was made as a card).
  void loadView() override;

  void setTitleFont(const platform::Font& font) { titleSection_->setFont(font); }
  void setTitleMarginTop(double points) { titleMarginTop_ = points; }
  void setBottomSectionConstraint(double points) { bottomSectionConstraint_ = points; }
  void setAccesoryHidden(bool hidden);
  void toggleTopSeparator() { topSeparator_->setHidden(!topSeparator_->isHidden()); }
  void setBottomSeparatorHidden(bool hidden) { bottomSeparator_->setHidden(hidden); }
  void setBackground(const platform::Color& color);

  const VDVIPDescriptionSectionContent& section() const { return section_; }
  const platform::Ref<platform::Label>& titleSection() const { return titleSection_; }
  const platform::Ref<platform::View>& separatorView() const { return separatorView_; }
  const platform::Ref<platform::View>& containerSectionView() const { return containerSectionView_; }
  const platform::Ref<platform::View>& generalView() const { return generalView_; }
  const platform::Ref<platform::View>& topSeparator() const { return topSeparator_; }
  const platform::Ref<platform::View>& bottomSeparator() const { return bottomSeparator_; }
  const platform::Ref<platform::ImageView>& accesoryView() const { return accesoryView_; }
  // The vertical stack of rows (nothing when the section gave no elements).
  const platform::Ref<platform::StackView>& stackView() const { return stackView_; }
  // The element views, in order.
  const std::vector<platform::Ref<platform::View>>& elementViews() const { return elements_; }
  double titleMarginTop() const { return titleMarginTop_; }
  double bottomSectionConstraint() const { return bottomSectionConstraint_; }
  // Whether the title ends at the disclosure mark (else at the card's edge).
  bool titleEndsAtAccesory() const { return !accesoryView_->isHidden(); }
  // The space above and below the separator (0 without a title).
  double separatorSpace() const { return separatorSpace_; }

  // wrapView:withMargins:
  static platform::Ref<platform::View> wrapViewWithMargins(const platform::Ref<platform::View>& view,
                                                           const platform::EdgeInsets& margins);

 private:
  void setTitleView();
  void createContainerType();
  void addViewsOrganizedByOneInRow(const std::vector<platform::Ref<platform::View>>& views);
  void addViewsOrganizedByTwoInRow(const std::vector<platform::Ref<platform::View>>& views);
  platform::Ref<platform::StackView> makeStack();

  VDVIPDescriptionSectionContent section_;
  bool hasContent_ = false;
  VDVIPDescriptionSubSectionStrategy subSectionsStrategy_;
  platform::Ref<platform::View> generalView_;
  platform::Ref<platform::Label> titleSection_;
  platform::Ref<platform::View> separatorView_;
  platform::Ref<platform::View> containerSectionView_;
  platform::Ref<platform::View> topSeparator_;
  platform::Ref<platform::View> bottomSeparator_;
  platform::Ref<platform::ImageView> accesoryView_;
  platform::Ref<platform::StackView> stackView_;
  std::vector<platform::Ref<platform::View>> elements_;
  double titleMarginTop_ = 16;
  double bottomSectionConstraint_ = 16;
  double separatorSpace_ = 12;
};
