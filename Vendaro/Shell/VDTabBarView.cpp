#include "Vendaro/Shell/VDTabBarView.h"

#include "UI/Gestures/TapGestureRecognizer.h"
#include "VDCommons/Extensions/VDStringExtensions.h"

using platform::Color;
using platform::Rect;
using platform::Ref;

VD_REGISTER_ABSTRACT_CLASS(VDTabBarView, View);
VD_REGISTER_CLASS(VDTabBarViewElement, View);

namespace {
// Grey levels given on a 0-255 scale, kept in single precision as the strip's colours are.
Color grey255(int level) {
  double value = static_cast<float>(level / 255.0f);
  return Color::rgba(value, value, value, 1);
}
}  // namespace

VDTabBarViewElement::VDTabBarViewElement(const Rect& frame) : View(frame) {
  titleLabel_ = std::make_shared<platform::Label>();
  titleLabel_->setFrame(Rect{0, frame.size.height / 2 - 10, frame.size.width, 20});
  titleLabel_->setBackgroundColor(Color::clear());
  titleLabel_->setFont(platform::Font::system(14));
  titleLabel_->setTextColor(Color::darkGray());
  titleLabel_->setTextAlignment(platform::TextAlignment::Center);
  addSubview(titleLabel_);

  badgeLabel_ = std::make_shared<platform::Label>();
  badgeLabel_->setFrame(Rect{});
  badgeLabel_->setBackgroundColor(grey255(100));
  badgeLabel_->setTextColor(Color::white());
  badgeLabel_->setTextAlignment(platform::TextAlignment::Center);
  badgeLabel_->setFont(platform::Font::system(11));
  badgeLabel_->setHidden(true);
  addSubview(badgeLabel_);
}

void VDTabBarViewElement::setTitleLabelText(const std::string& text) { titleLabel_->setText(text); }

void VDTabBarViewElement::setBadgeText(const std::string& text) {
  badgeLabel_->setText(text);
  badgeLabel_->setHidden(false);
  auto size = vd_boundingRectSizeWithSizeAndFont(text, platform::Size{60, 20}, badgeLabel_->font());
  badgeLabel_->setFrame(Rect{frame().size.width - size.width - 13, 2, size.width + 10, size.height + 5});
  badgeLabel_->setCornerRadius(badgeLabel_->frame().size.height / 2);
}

Ref<VDTabBarView> VDTabBarView::make(const Rect& frame, const std::vector<std::string>& items, Color selected,
                                     Color unselected) {
  auto strip = std::make_shared<VDTabBarView>(frame, selected, unselected);
  strip->build(items);
  return strip;
}

VDTabBarView::VDTabBarView(const Rect& frame, Color selected, Color unselected)
    : View(frame), selectedTabColor_(selected), unselectedTabColor_(unselected) {}

void VDTabBarView::build(const std::vector<std::string>& items) {
  if (items.empty()) return;
  double x = 0;
  double width = frame().size.width / static_cast<double>(items.size());
  double height = frame().size.height;
  for (size_t i = 0; i < items.size(); ++i) {
    auto element = std::make_shared<VDTabBarViewElement>(Rect{x, 0, width, height});
    element->setBackgroundColor(Color::white());
    addSubview(element);
    element->setTitleLabelText(items[i]);
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    tap->addTarget(self<VDTabBarView>(), &VDTabBarView::itemViewTapped);
    element->addGestureRecognizer(tap);
    tabs_.push_back(element);
    if (i + 1 < items.size()) {
      auto separator = std::make_shared<platform::View>(Rect{x + width - 0.5, 0, 1, height});
      separator->setBackgroundColor(grey255(193));
      addSubview(separator);
    }
    x += width;
  }
}

void VDTabBarView::colourSelected(int64_t index) {
  currentIndexTapped_ = index;
  for (auto& tab : tabs_) tab->setBackgroundColor(unselectedTabColor_);
  if (isTabIndex(index)) tabs_[index]->setBackgroundColor(selectedTabColor_);
}

void VDTabBarView::setSelectedIndex(int64_t index) {
  if (!isTabIndex(index)) return;
  colourSelected(index);
}

void VDTabBarView::setTitleForIndex(const std::string& title, int64_t index) {
  if (isTabIndex(index)) tabs_[index]->setTitleLabelText(title);
}

void VDTabBarView::setBadgeTitleForIndex(const std::string& title, int64_t index) {
  if (isTabIndex(index)) tabs_[index]->setBadgeText(title);
}

void VDTabBarView::hideBadgeForIndex(int64_t index) {
  if (isTabIndex(index)) tabs_[index]->badgeLabel()->setHidden(true);
}

void VDTabBarView::itemViewTapped(platform::GestureRecognizer& recognizer) {
  auto tapped = recognizer.view();
  int64_t index = -1;
  for (size_t i = 0; i < tabs_.size(); ++i)
    if (tabs_[i] == tapped) index = static_cast<int64_t>(i);
  if (index < 0 || index == currentIndexTapped_) return;
  colourSelected(index);
  if (auto delegate = delegate_.lock()) delegate->tabIndexTapped(index);
}
