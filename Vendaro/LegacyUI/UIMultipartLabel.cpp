#include "Vendaro/LegacyUI/UIMultipartLabel.h"

#include <cmath>

#include "VDCommons/Extensions/VDStringExtensions.h"

namespace {
constexpr double kPartLimit = 9999;
}

void UIMultipartLabel::updateNumberOfLabels(int32_t count) {
  if (containerView_) containerView_->removeFromSuperview();
  containerView_ = std::make_shared<platform::View>(platform::Rect(0, 0, frame().width(), frame().height()));
  containerView_->setBackgroundColor(platform::Color::clear());
  addSubview(containerView_);
  labels_.emplace();
  for (int32_t i = 0; i < count; ++i) {
    auto label = std::make_shared<platform::Label>();
    label->setBackgroundColor(platform::Color::clear());
    containerView_->addSubview(label);
    labels_->push_back(label);
  }
  updateLayout();
}

platform::Ref<platform::Label> UIMultipartLabel::part(int32_t index) const {
  if (!labels_ || index < 0 || static_cast<size_t>(index) >= labels_->size()) return nullptr;
  return (*labels_)[static_cast<size_t>(index)];
}

void UIMultipartLabel::setTextForLabel(const std::string& text, int32_t index) {
  if (auto l = part(index)) l->setText(text);
  updateLayout();
}

void UIMultipartLabel::setAttributedTextForLabel(const platform::AttributedText& text, int32_t index) {
  if (auto l = part(index)) l->setAttributedText(text);
  updateLayout();
}

void UIMultipartLabel::setTextAndFontForLabel(const std::string& text, const platform::Font& font, int32_t index) {
  if (auto l = part(index)) {
    l->setText(text);
    l->setFont(font);
  }
  updateLayout();
}

void UIMultipartLabel::setAttributedTextAndFontForLabel(const platform::AttributedText& text,
                                                        const platform::Font& font, int32_t index) {
  if (auto l = part(index)) {
    l->setFont(font);
    l->setAttributedText(text);
  }
  updateLayout();
}

void UIMultipartLabel::setTextAndColorForLabel(const std::string& text, const platform::Color& color, int32_t index) {
  if (auto l = part(index)) {
    l->setText(text);
    l->setTextColor(color);
  }
  updateLayout();
}

void UIMultipartLabel::setAttributedTextAndColorForLabel(const platform::AttributedText& text,
                                                         const platform::Color& color, int32_t index) {
  if (auto l = part(index)) {
    l->setAttributedText(text);
    l->setTextColor(color);
  }
  updateLayout();
}

void UIMultipartLabel::setTextAndFontAndColorForLabel(const std::string& text, const platform::Font& font,
                                                      const platform::Color& color, int32_t index) {
  if (auto l = part(index)) {
    l->setText(text);
    l->setFont(font);
    l->setTextColor(color);
  }
  updateLayout();
}

void UIMultipartLabel::setAttributedTextAndFontAndColorForLabel(const platform::AttributedText& text,
                                                                const platform::Font& font,
                                                                const platform::Color& color, int32_t index) {
  if (auto l = part(index)) {
    l->setFont(font);
    l->setAttributedText(text);
    l->setTextColor(color);
  }
  updateLayout();
}

void UIMultipartLabel::updateLayout() {
  if (!labels_ || !containerView_) return;
  int64_t x = 0;
  int64_t h = 0;
  for (auto& label : *labels_) {
    platform::Size size = label->hasAttributedText() ? label->sizeThatFits({kPartLimit, kPartLimit})
                                                     : vd_boundingRectSizeWithSizeAndFont(
                                                           label->text(), {kPartLimit, kPartLimit}, label->font());
    if (size.height >= static_cast<double>(h)) h = static_cast<int64_t>(std::trunc(size.height));
    label->setFrame(platform::Rect(static_cast<double>(x), 0, size.width, size.height));
    x = static_cast<int64_t>(std::trunc(static_cast<double>(x) + size.width));
  }
  auto container = containerView_->frame();
  containerView_->setFrame(
      platform::Rect(container.x(), container.y(), static_cast<double>(x), static_cast<double>(h)));
  for (auto& label : *labels_) {
    auto f = label->frame();
    int64_t d = static_cast<int64_t>(std::trunc(static_cast<double>(h) - f.height()));
    label->setFrame(platform::Rect(f.x(), f.y() + static_cast<double>(d / 2), f.width(), f.height()));
  }
}

VDOverlayLabelView::VDOverlayLabelView() {
  textLabel_ = std::make_shared<platform::Label>();
  textLabel_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  addSubview(textLabel_);
}
