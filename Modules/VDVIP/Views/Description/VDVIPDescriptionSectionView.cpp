#include "VDVIP/Views/Description/VDVIPDescriptionSectionView.h"

#include "Foundation/Text/Text.h"
#include "UI/Layers/Layer.h"
#include "UI/Text/TextMeasurement.h"
#include "VDVIP/Utils/VDVIPUtils.h"

using platform::Ref;

VD_REGISTER_CLASS(VDVIPDescriptionSectionView, VDVIPSectionView);

namespace {

constexpr double kFadeHeight = 81;

template <class T>
Ref<T> addTo(platform::View& parent, const std::string& identifier) {
  auto view = std::make_shared<T>();
  view->setAccessibilityIdentifier(identifier);
  parent.addSubview(view);
  return view;
}

bool hasText(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

VDVIPDescriptionSectionView::VDVIPDescriptionSectionView() {
  containerView_ = addTo<platform::View>(*this, "containerView");
  titleLabel_ = addTo<platform::Label>(*containerView_, "titleLabel");
  disclosureImageView_ = addTo<platform::ImageView>(*containerView_, "disclosureImageView");
  disclosureImageView_->setImageName("vdvip_disclosure");
  specialConditionsView_ = addTo<platform::StackView>(*containerView_, "specialConditionsView");
  specialConditionsView_->setAxis(platform::LayoutAxis::Vertical);
  quoteView_ = addTo<platform::ImageView>(*containerView_, "quoteView");
  quoteView_->setImageName("vdvip_quote");
  descriptionLabel_ = addTo<platform::Label>(*containerView_, "descriptionLabel");
  descriptionLabel_->setNumberOfLines(0);
  placeholderView_ = addTo<VDVIPHTRODuvevholderView>(*containerView_, "placeholderView");
  subElementsDescriptionView_ = addTo<platform::View>(*containerView_, "subElementsDescriptionView");
  additionalInfoContainerView_ = addTo<platform::View>(*containerView_, "additionalInfoContainerView");
  additionalInfoStack_ = addTo<platform::StackView>(*additionalInfoContainerView_, "additionalInfoStack");
  additionalInfoStack_->setAxis(platform::LayoutAxis::Vertical);
  classifiedPlaceholderView_ = addTo<platform::View>(*this, "classifiedPlaceholderView");
  classifiedPlaceholderView_->setHidden(true);
}

bool VDVIPDescriptionSectionView::isDisabled() const {
  return vipSection() && VDVIPDescriptionModel::isDisableStyle(vipSection()->style);
}

void VDVIPDescriptionSectionView::loadView() {
  VDVIPSectionView::loadView();
  if (!vipSection()) return;
  titleLabel_->setText(vipSection()->title.value_or(""));
  if (vipSection()->sectionType == VDVIPSectionTypePlaceholder) {
    classifiedPlaceholderView_->setHidden(false);
    containerView_->setHidden(true);
    hideSpecialConditionsViews();
    return;
  }
  if (vipSection()->sectionType != VDVIPSectionTypeRegular) return;
  classifiedPlaceholderView_->removeFromSuperview();
  containerView_->setHidden(false);
  setAccessibilityIdentifier("Description section view");
  setAccessibilityLabel("Description section view");
  fill(std::dynamic_pointer_cast<VDVIPDescriptionModel>(vipSection()->model));
}

void VDVIPDescriptionSectionView::fill(const Ref<VDVIPDescriptionModel>& model) {
  if (model && model->descriptionText && !isDisabled()) {
    spaces_.bottomClassifiedElementView = 16;
    spaces_.quoteTop = 21;
  }
  VDVIPUtils::setDescriptionOnLabelWithText(*descriptionLabel_, model ? model->descriptionText : std::nullopt);
  setStyleForCardWithModel(model);
  checkIfDisabledStyleIsNeeded();
}

void VDVIPDescriptionSectionView::setStyleForCardWithModel(const Ref<VDVIPDescriptionModel>& model) {
  const bool text = model && hasText(model->descriptionText);
  const bool picture = model && hasText(model->picture);
  if (!text) {
    spaces_.quoteHeight = spaces_.quoteTop = spaces_.bottomClassifiedElementView = 0;
    quoteView_->setHidden(true);
    if (picture && model->descriptionItems.empty()) {
      placeholderView_->layoutWithImageUrlAndItemTitle(*model->picture, model->title);
      spaces_.placeholderViewTop = 16;
    }
  }
  if (model && !model->specialConditions.empty()) {
    showSpecialConditionsWithModel(model);
  } else {
    hideSpecialConditionsViews();
  }
  if (!picture) {
    spaces_.placeholderViewHeight = 0;
    placeholderView_->setHidden(true);
  }
  if (!hasText(vipSection()->url)) disclosureImageView_->setHidden(true);
  createSubDescriptionElements(model ? model->descriptionItems : std::vector<VDVIPDescriptionItemModel>{});
  addDescriptionGradient(model);
  loadAdditionalInfoViews(model);
  layoutIfNeeded();
}

void VDVIPDescriptionSectionView::showSpecialConditionsWithModel(const Ref<VDVIPDescriptionModel>& model) {
  for (const auto& view : specialConditionsView_->arrangedSubviews()) view->removeFromSuperview();
  platform::Weak<VDVIPDescriptionSectionView> weak = weakSelf<VDVIPDescriptionSectionView>();
  for (const auto& condition : model->specialConditions) {
    auto notice = std::make_shared<VDVIPDisclaimerView>();
    notice->setIconName(condition->icon);
    notice->setLabelText(condition->label);
    platform::Weak<VDVIPDisclaimerView> weakNotice = notice;
    if (condition->actionType == VDVIPSpecialConditionActionDeeplink) {
      notice->setDidTouchBlock([weak, condition] {
        auto self = weak.lock();
        if (self && self->openDeeplinkBlock) self->openDeeplinkBlock(condition->actionLabel.value_or(""));
      });
    } else if (condition->actionType == VDVIPSpecialConditionActionTooltip) {
      notice->setDidTouchBlock([weak, weakNotice, condition] {
        auto self = weak.lock();
        auto target = weakNotice.lock();
        if (self && target && self->showTooltipBlock) self->showTooltipBlock(target, condition->actionLabel.value_or(""));
      });
    }
    specialConditionsView_->addArrangedSubview(notice);
  }
  if (specialConditionsView_->arrangedSubviews().empty()) {
    hideSpecialConditionsViews();
    return;
  }
  spaces_.specialConditionsBottom = 22;
  specialConditionsView_->setHidden(false);
}

void VDVIPDescriptionSectionView::hideSpecialConditionsViews() {
  spaces_.specialConditionsBottom = 0;
  specialConditionsView_->setHidden(true);
}

void VDVIPDescriptionSectionView::createSubDescriptionElements(const std::vector<VDVIPDescriptionItemModel>& items) {
  grid_.clear();
  if (items.empty()) {
    spaces_.heightView = 0;
    return;
  }
  for (const auto& item : items) {
    auto element = std::make_shared<VDVIPDescriptionElementSectionView>(item.labelItem, item.valueItem);
    subElementsDescriptionView_->addSubview(element);
    grid_.push_back(element);
  }
  spaces_.heightView = 25;
  spaces_.descriptionElement = 16;
  spaces_.bottomClassifiedElementView = 8;
  spaces_.quoteTop = 13;
}

std::optional<size_t> VDVIPDescriptionSectionView::gridElementAbove(size_t index) const {
  if (index < 2 || index >= grid_.size()) return std::nullopt;
  // Every row starts under the previous row's right element.
  return index % 2 == 1 ? index - 2 : index - 1;
}

void VDVIPDescriptionSectionView::addDescriptionGradient(const Ref<VDVIPDescriptionModel>& model) {
  if (!hasText(vipSection()->url) || isDisabled() || !model || !model->descriptionText) return;
  const double width = descriptionLabel_->frame().size.width;
  const double height = descriptionLabel_->text().empty()
                            ? 0
                            : platform::measureText(descriptionLabel_->attributedText(), descriptionLabel_->font(), width)
                                  .height;
  gradientView_ = std::make_shared<platform::View>();
  gradientView_->setAccessibilityIdentifier("descriptionGradient");
  gradientView_->setFrame({{0, height - kFadeHeight}, {width, kFadeHeight}});
  gradientView_->setBackgroundColor(platform::Color::rgba(1, 1, 1, 0));
  descriptionLabel_->addSubview(gradientView_);
}

void VDVIPDescriptionSectionView::loadAdditionalInfoViews(const Ref<VDVIPDescriptionModel>& model) {
  for (const auto& view : additionalInfoStack_->arrangedSubviews()) view->removeFromSuperview();
  const bool none = !model || model->additionalInfo.empty();
  additionalInfoContainerView_->setHidden(none);
  if (none) return;
  for (const auto& info : model->additionalInfo) {
    additionalInfoStack_->addArrangedSubview(std::make_shared<VDVIPDescriptionAdditionalInfoView>(info));
  }
  setNeedsLayout();
}

void VDVIPDescriptionSectionView::checkIfDisabledStyleIsNeeded() {
  if (!isDisabled()) return;
  descriptionLabel_->setTextColor(platform::Color::rgba(0.2, 0.2, 0.2));
  disclosureImageView_->setHidden(true);
  quoteView_->setHidden(true);
  layoutIfNeeded();
}
