#include "KeltoSDK/LibraryComponents/VDErrorView/VDGradientSmallErrorView.h"

#include <algorithm>

using platform::Rect;

VD_REGISTER_CLASS(VDGradientSmallErrorView, VDSmallErrorView);

void VDGradientSmallErrorView::initWithFrame(const Rect& frame) {
  VDSmallErrorView::initWithFrame(frame);
  setBackgroundColor(platform::Color::clear());
  addSubview(errorImageView());
  errorImageView()->setAutoresizingMask(platform::Autoresizing::kFlexibleTopMargin |
                                        platform::Autoresizing::kFlexibleBottomMargin);
  auto image = errorImageView()->frame();
  errorImageView()->setFrame(Rect(20, image.y(), image.width(), image.height()));
  errorDescription()->setTextAlignment(platform::TextAlignment::Center);
  setNeedsDisplay();
}

void VDGradientSmallErrorView::setErrorImage(const std::optional<platform::Image>& image) {
  VDSmallErrorView::setErrorImage(image);
  rearrangeFrames();
}

void VDGradientSmallErrorView::setErrorImageOffset(double offset) {
  auto image = errorImageView();
  image->setCenter(platform::Point{offset + image->frame().width() / 2, image->center().y});
  rearrangeFrames();
}

void VDGradientSmallErrorView::rearrangeFrames() {
  double w = frame().width(), h = frame().height();
  auto image = errorImageView();
  auto imageSize = image->image() ? image->image()->size() : platform::Size{};
  image->setFrame(Rect(image->frame().x(), (h - imageSize.height) / 2, imageSize.width, imageSize.height));

  // The size of the picture the button shows for its normal state: the try-again button sets none (its icon
  // is a subview), so the button ends with no size.
  auto button = tryAgainButton();
  platform::Size buttonSize{};
  if (!button->imageName(platform::ControlState::Normal).empty()) buttonSize = button->sizeThatFits({});
  button->setFrame(Rect(w - 50, (h - buttonSize.height) / 2, buttonSize.width, buttonSize.height));

  double textWidth = button->frame().x() - image->frame().maxX() - 6;
  auto label = errorDescription();
  label->setFrame(Rect(image->frame().maxX() + 6, label->frame().y(), textWidth, label->frame().height()));
  fitHeightToTextWithin(textWidth);
}

void VDGradientSmallErrorView::drawRect(const Rect& rect) {
  VDGradientDrawing drawing;
  drawing.rect = rect;
  drawing.roundedTop = mustRoundTop_;
  drawing.cornerRadius = mustRoundTop_ ? 10 : 0;
  drawing.stops = {{0, platform::Color::rgb255(252, 242, 202)}, {1, platform::Color::rgb255(238, 211, 150)}};
  lastDrawing_ = drawing;
}
