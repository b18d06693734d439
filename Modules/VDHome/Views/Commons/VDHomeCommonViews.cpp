#include "VDHome/Views/Commons/VDHomeCommonViews.h"

#include "VDHome/Utils/VDHomeUtils.h"

VD_REGISTER_CLASS(VDHomeSpinnerCollectionReusableView, CollectionReusableView);
VD_REGISTER_CLASS(VDHomePlaceholderView, View);

VDHomeSpinnerCollectionReusableView::VDHomeSpinnerCollectionReusableView()
    : activityIndicator_(std::make_shared<platform::ActivityIndicator>()),
      retryButton_(std::make_shared<platform::Button>()) {
  setAccessibilityIdentifier("home.footer");
  activityIndicator_->setAccessibilityIdentifier("home.footer.spinner");
  retryButton_->setAccessibilityIdentifier("home.footer.retry");
  retryButton_->setImageName("vdhome_retry", platform::ControlState::Normal);
  retryButton_->setFrame(platform::Rect(0, 0, 50, 50));
}

void VDHomeSpinnerCollectionReusableView::showSpinner() {
  retryDisplayed_ = false;
  if (retryButton_->superview()) retryButton_->removeFromSuperview();
  activityIndicator_->startAnimating();
  if (!activityIndicator_->superview()) addSubview(activityIndicator_);
}

void VDHomeSpinnerCollectionReusableView::showRetryWithTarget(std::function<void()> retry) {
  retryDisplayed_ = true;
  activityIndicator_->stopAnimating();
  if (activityIndicator_->superview()) activityIndicator_->removeFromSuperview();
  retry_ = std::move(retry);
  if (retryButton_->superview()) return;
  if (!retryActionAttached_) {
    retryActionAttached_ = true;
    auto weak = weakSelf<VDHomeSpinnerCollectionReusableView>();
    retryButton_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
      auto footer = weak.lock();
      if (footer && footer->retry_) footer->retry_();
    });
  }
  addSubview(retryButton_);
}

void VDHomeSpinnerCollectionReusableView::layoutSubviews() {
  platform::CollectionReusableView::layoutSubviews();
  // Both are centred on the footer's top edge.
  platform::Point centre{bounds().width() / 2, 0};
  activityIndicator_->sizeToFit();
  activityIndicator_->setCenter(centre);
  retryButton_->setCenter(centre);
}

platform::Ref<VDHomePlaceholderView> VDHomePlaceholderView::instance() { return std::make_shared<VDHomePlaceholderView>(); }

VDHomePlaceholderView::VDHomePlaceholderView() : spinnerView_(std::make_shared<platform::ActivityIndicator>()) {
  setAccessibilityIdentifier("home.placeholder");
  setBackgroundColor(platform::Color::rgba(0.933, 0.933, 0.933));
  addSubview(spinnerView_);
  spinnerView_->startAnimating();
}
