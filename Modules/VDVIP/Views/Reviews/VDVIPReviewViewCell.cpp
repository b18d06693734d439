#include "VDVIP/Views/Reviews/VDVIPReviewViewCell.h"

#include "UI/Text/TextMeasurement.h"
#include "VDVIP/Utils/VDVIPUtils.h"
#include "VDUI/Extensions/VDFontExtensions.h"

using platform::Ref;

VD_REGISTER_CLASS(VDVIPReviewViewCell, TableViewCell);
VD_REGISTER_CLASS(VDVIPPlaceholderReviewViewCell, TableViewCell);

namespace {

constexpr double kMargin = 16;
constexpr double kDateHeight = 16;
constexpr double kTitleSpacing = 8;
constexpr double kButtonsHeight = 32;

Ref<platform::Label> label(platform::View& parent, const std::string& identifier, const platform::Font& font) {
  auto made = std::make_shared<platform::Label>();
  made->setAccessibilityIdentifier(identifier);
  made->setFont(font);
  parent.addSubview(made);
  return made;
}

}  // namespace

VDVIPReviewViewCell::VDVIPReviewViewCell()
    : buttonLike_(std::make_shared<platform::Button>()), buttonDislike_(std::make_shared<platform::Button>()) {
  setReuseIdentifier("ReviewsCell");
  auto content = contentView();
  dateLabel_ = label(*content, "dateLabel", vd_lightSystemFontOfSize(kVDFontsSizeXSmall));
  titleLabel_ = label(*content, "titleLabel", platform::Font::system(kVDFontsSizeMedium));
  titleLabel_->setNumberOfLines(0);
  contentLabel_ = label(*content, "contentLabel", vd_lightSystemFontOfSize(kVDFontsSizeSmall));
  buttonLike_->setAccessibilityIdentifier("buttonLike");
  buttonDislike_->setAccessibilityIdentifier("buttonDislike");
  content->addSubview(buttonLike_);
  content->addSubview(buttonDislike_);
  setUnexpandendContent();
}

void VDVIPReviewViewCell::setReviewObject(const Ref<VDVIPReviewModel>& review) {
  model_ = review;
  if (!review) return;
  dateLabel_->setText(vdvip::reviewText(review->createdTimeReview).value_or(""));
  titleLabel_->setText(vdvip::reviewText(review->title).value_or(""));
  contentLabel_->setText(vdvip::reviewText(review->fullContent).value_or(""));
  buttonLike_->setTitle(" " + vdvip::reviewText(review->likes).value_or("0"));
  buttonDislike_->setTitle(" " + vdvip::reviewText(review->dislikes).value_or("0"));
  // The vote look sets both buttons.
  buttonLike_->setSelected(review->state == VDVIPReviewStateLiked);
  buttonDislike_->setSelected(review->state == VDVIPReviewStateDisliked);
}

void VDVIPReviewViewCell::setExpandedContent() {
  expanded_ = true;
  contentLabel_->setNumberOfLines(0);
}

void VDVIPReviewViewCell::setUnexpandendContent() {
  expanded_ = false;
  contentLabel_->setNumberOfLines(kCollapsedLines);
}

bool VDVIPReviewViewCell::getCanExpandContent() const {
  const double width = bounds().size.width - 2 * kMargin;
  const auto& font = contentLabel_->font();
  return platform::measureText(contentLabel_->text(), font, width).height >
         platform::measureText(contentLabel_->text(), font, width, kCollapsedLines).height;
}

double VDVIPReviewViewCell::fittingHeight(double width) const {
  const double inner = width - 2 * kMargin;
  const double title = platform::measureText(titleLabel_->text(), titleLabel_->font(), inner).height;
  const double text =
      platform::measureText(contentLabel_->text(), contentLabel_->font(), inner, expanded_ ? 0 : kCollapsedLines).height;
  return kMargin + kDateHeight + kTitleSpacing + title + kTitleSpacing + text + kTitleSpacing + kButtonsHeight + kMargin;
}

VDVIPPlaceholderReviewViewCell::VDVIPPlaceholderReviewViewCell() { setReuseIdentifier("identifier"); }

VD_REGISTER_CLASS(VDVIPReviewNoContentView, View);

VDVIPReviewNoContentView::VDVIPReviewNoContentView() : messageLabel_(std::make_shared<platform::Label>()) {
  setAccessibilityIdentifier("VDVIPReviewNoContentView");
  messageLabel_->setNumberOfLines(0);
  addSubview(messageLabel_);
}

void VDVIPReviewNoContentView::setTypeWithVertical(int64_t filter, const std::optional<std::string>&) {
  static const char* const kKeys[] = {"VIP_REVIEWS_EMPTY_ALL", "VIP_REVIEWS_EMPTY_POSITIVE",
                                      "VIP_REVIEWS_EMPTY_NEGATIVE"};
  messageLabel_->setText(VDVIPUtils::vipLocalizedString(kKeys[filter == 1 ? 1 : filter == 2 ? 2 : 0]));
}
