#include "Vendaro/LegacyUI/GenericErrorTableViewCell.h"

void GenericErrorTableViewCell::setErrorMessageType(const std::optional<std::string>& error, unsigned type) {
  if (!genericErrorView_) {
    genericErrorView_ = GenericErrorView::create(platform::Rect(0, 0, contentView()->frame().width(), errorHeight()));
    genericErrorView_->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
    genericErrorView_->setMinimumHeight(40);
  }
  if (error && !error->empty()) {
    genericErrorView_->setErrorMessageAndMessageType(*error, type);
    setErrorHeight(genericErrorView_->frame().height());
    showError();
  } else {
    hideError();
  }
}

std::optional<std::string> GenericErrorTableViewCell::error() {
  if (!genericErrorView_) return std::nullopt;
  return genericErrorView_->error();
}

void GenericErrorTableViewCell::setMustRoundTop(bool round) {
  if (!genericErrorView_) return;
  genericErrorView_->setIsRounded(round);
  genericErrorView_->setNeedsLayout();
}

bool GenericErrorTableViewCell::isShowingError() {
  return genericErrorView_ && genericErrorView_->superview() != nullptr;
}

void GenericErrorTableViewCell::showError() {
  if (!genericErrorView_) return;
  auto content = contentView();
  setClipsToBounds(true);
  content->setClipsToBounds(true);
  auto box = genericErrorView_->frame();
  genericErrorView_->setFrame(
      platform::Rect(box.x(), customContainerView()->frame().height(), content->frame().width(), box.height()));
  content->addSubview(genericErrorView_);
}

void GenericErrorTableViewCell::hideError() {
  if (genericErrorView_) genericErrorView_->removeFromSuperview();
}

double GenericErrorTableViewCell::cellHeight() {
  return isShowingError() ? storedCellHeight() + genericErrorView_->frame().height() : storedCellHeight();
}

void GenericErrorTableViewCell::frameChanged() {
  auto content = contentView();
  auto container = customContainerView();
  double boxHeight = genericErrorView_ ? genericErrorView_->frame().height() : 0;
  double height = isShowingError() ? frame().height() - boxHeight : frame().height();
  container->setFrame(platform::Rect(0, 0, content->frame().width(), height));
  auto arrow = disclosureImageView();
  arrow->setCenter({container->frame().width() - arrow->frame().width() - disclosureXOffset(), height / 2});
  if (genericErrorView_) {
    auto box = genericErrorView_->frame();
    genericErrorView_->setFrame(platform::Rect(box.x(), height, content->frame().width(), box.height()));
  }
  reorderFrames();
}
