#include "Vendaro/LegacyUI/VDEmptyResultView.h"

#include <cmath>

#include "UI/Application/Application.h"

VDEmptyResultView::VDEmptyResultView(const platform::Rect& frame) : View(frame) {
  noResultMessageLabel_ = std::make_shared<platform::Label>();
  noResultMessageLabel_->setFrame(platform::Rect(0, 0, frame.width() - 30, 50));
  centreMessage();
  noResultMessageLabel_->setBackgroundColor(platform::Color::clear());
  noResultMessageLabel_->setTextColor(platform::Color::darkGray());
  noResultMessageLabel_->setTextAlignment(platform::TextAlignment::Center);
  noResultMessageLabel_->setNumberOfLines(2);
  addSubview(noResultMessageLabel_);
}

void VDEmptyResultView::setFrame(const platform::Rect& frame) {
  View::setFrame(frame);
  centreMessage();
}

void VDEmptyResultView::centreMessage() {
  double statusBar = std::trunc(platform::Application::statusBarHeight());
  auto f = frame();
  noResultMessageLabel_->setCenter({f.width() / 2, f.height() / 2 - statusBar - 50});
}
