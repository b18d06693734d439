#pragma once
// The description card of the item page ("description" and "no_content" sections): the description text with
// a fade at its end when the card opens the full description, label/value attributes two per row, the
// item's picture and title when there is no text, the notices and the additional information blocks. A
// disabled style greys the text and drops the quotation mark and the disclosure mark. A placeholder section
// (sectionType 1) shows only the placeholder look. Built once, when the card is made. Main loop.
//
// The owner sets openDeeplinkBlock and showTooltipBlock, before or after creation: a notice reads them when
// touched, and does nothing when they are not set.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UI/Controls/ImageView.h"
#include "UI/Controls/Label.h"
#include "UI/Controls/StackView.h"
#include "VDVIP/Model/Description/VDVIPDescriptionModels.h"
#include "VDVIP/Views/Description/VDVIPDescriptionViews.h"
#include "VDVIP/Views/VDVIPSectionView.h"

class VDVIPDescriptionSectionView : public VDVIPSectionView {
  VD_OBJECT(VDVIPDescriptionSectionView)
 public:
  VDVIPDescriptionSectionView();
  void loadView() override;

  std::function<void(const std::string& url)> openDeeplinkBlock;
  std::function<void(const platform::Ref<platform::View>& target, const std::string& message)> showTooltipBlock;

  // The spaces of the card, in points (see the layout rules in the .cpp).
  struct Spaces {
    double quoteTop = 21;
    double bottomClassifiedElementView = 16;
    double quoteHeight = 20;
    double heightView = 0;  // the attribute grid
    double descriptionElement = 16;
    double specialConditionsBottom = 0;
    double placeholderViewHeight = 120;
    double placeholderViewTop = 0;
  };
  const Spaces& spaces() const { return spaces_; }

  const platform::Ref<platform::Label>& titleLabel() const { return titleLabel_; }
  const platform::Ref<platform::Label>& descriptionLabel() const { return descriptionLabel_; }
  const platform::Ref<platform::ImageView>& disclosureImageView() const { return disclosureImageView_; }
  const platform::Ref<platform::ImageView>& quoteView() const { return quoteView_; }
  const platform::Ref<platform::View>& containerView() const { return containerView_; }
  const platform::Ref<platform::View>& classifiedPlaceholderView() const { return classifiedPlaceholderView_; }
  const platform::Ref<VDVIPHTRODuvevholderView>& placeholderView() const { return placeholderView_; }
  const platform::Ref<platform::StackView>& specialConditionsView() const { return specialConditionsView_; }
  const platform::Ref<platform::View>& subElementsDescriptionView() const { return subElementsDescriptionView_; }
  const platform::Ref<platform::StackView>& additionalInfoStack() const { return additionalInfoStack_; }
  const platform::Ref<platform::View>& additionalInfoContainerView() const { return additionalInfoContainerView_; }
  // The fade over the last 81 points of the text, when there is one.
  platform::Ref<platform::View> gradientView() const { return gradientView_; }
  // The grid's elements, in order, and for each the element its top follows (none: the grid's top).
  const std::vector<platform::Ref<VDVIPDescriptionElementSectionView>>& gridElements() const { return grid_; }
  std::optional<size_t> gridElementAbove(size_t index) const;

 private:
  void fill(const platform::Ref<VDVIPDescriptionModel>& model);
  void setStyleForCardWithModel(const platform::Ref<VDVIPDescriptionModel>& model);
  void showSpecialConditionsWithModel(const platform::Ref<VDVIPDescriptionModel>& model);
  void hideSpecialConditionsViews();
  void createSubDescriptionElements(const std::vector<VDVIPDescriptionItemModel>& items);
  void addDescriptionGradient(const platform::Ref<VDVIPDescriptionModel>& model);
  void loadAdditionalInfoViews(const platform::Ref<VDVIPDescriptionModel>& model);
  void checkIfDisabledStyleIsNeeded();
  bool isDisabled() const;

  Spaces spaces_;
  platform::Ref<platform::Label> titleLabel_;
  platform::Ref<platform::Label> descriptionLabel_;
  platform::Ref<platform::ImageView> disclosureImageView_;
  platform::Ref<platform::ImageView> quoteView_;
  platform::Ref<platform::View> containerView_;
  platform::Ref<platform::View> classifiedPlaceholderView_;
  platform::Ref<VDVIPHTRODuvevholderView> placeholderView_;
  platform::Ref<platform::StackView> specialConditionsView_;
  platform::Ref<platform::View> subElementsDescriptionView_;
  platform::Ref<platform::StackView> additionalInfoStack_;
  platform::Ref<platform::View> additionalInfoContainerView_;
  platform::Ref<platform::View> gradientView_;
  std::vector<platform::Ref<VDVIPDescriptionElementSectionView>> grid_;
};
