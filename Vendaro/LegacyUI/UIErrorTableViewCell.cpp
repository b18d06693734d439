#include "Vendaro/LegacyUI/UIErrorTableViewCell.h"

#include "Foundation/Bundles/Bundle.h"
#include "Vendaro/Utilities/EnviromentSettings.h"

namespace {

std::optional<platform::Color> settingColor(const std::string& key) {
  auto value = EnviromentSettings::sharedEnviroment()->objectForKey(key);
  if (!value) return std::nullopt;
  if (auto* color = std::get_if<platform::Color>(&*value)) return *color;
  return std::nullopt;
}

double settingNumber(const std::string& key) {
  auto value = EnviromentSettings::sharedEnviroment()->objectForKey(key);
  if (!value) return 0;
  auto* property = std::get_if<platform::PropertyValue>(&*value);
  if (!property) return 0;
  if (auto* d = property->get<double>()) return *d;
  if (auto* i = property->get<int64_t>()) return static_cast<double>(*i);
  if (auto* s = property->get<std::string>()) {
    try {
      return std::stod(*s);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

}  // namespace

void UIErrorTableViewCell::initialiceCell() {
  auto content = contentView();
  customContainerView_ = std::make_shared<platform::View>(content->bounds());
  customContainerView_->setBackgroundColor(platform::Color::clear());
  content->addSubview(customContainerView_);
  content->setBackgroundColor(platform::Color::white());
  errorHeight_ = 21;
  cellHeight_ = settingNumber("cellDefaultHeight");
  nonErrorBackgroundColor_ = settingColor("cellBackgroundDefaultColor");
  errorBackgroundColor_ = settingColor("errorBackgroundDefaultColor");
  platform::Image arrow = platform::Image::named("accessory_disclosure");
  if (auto found = platform::Bundle::main()->imageNamed("accessory_disclosure")) {
    arrow.width = found->width;
    arrow.height = found->height;
  }
  disclosureImageView_ = std::make_shared<platform::ImageView>(arrow);
  disclosureImageView_->setFrame(platform::Rect(0, 0, arrow.width, arrow.height));
  disclosureImageView_->setAutoresizingMask(platform::Autoresizing::kFlexibleLeftMargin);
  disclosureXOffset_ = 10;
}

void UIErrorTableViewCell::setError(const std::optional<std::string>& error) {
  if (!smallErrorView_) {
    auto strip = VDGradientSmallErrorView::create(platform::Rect(0, 0, contentView()->frame().width(), errorHeight_));
    strip->setAutoresizingMask(platform::Autoresizing::kFlexibleWidth);
    strip->setMinimumHeight(21);
    strip->setErrorImage(platform::Image::named("small_warning"));
    strip->setErrorLabelFont(platform::Font::system(11));
    strip->setErrorLabelTextColor(platform::Color::rgb255(127, 128, 123));
    strip->setErrorImageOffset(5);
    strip->tryAgainButton()->setHidden(true);
    strip->setErrorLabelAlignment(platform::TextAlignment::Left);
    smallErrorView_ = strip;
  }
  if (error && !error->empty()) {
    smallErrorView_->setErrorText(*error);
    errorHeight_ = smallErrorView_->frame().height();
    showError();
  } else {
    hideError();
  }
}

std::optional<std::string> UIErrorTableViewCell::error() {
  if (!smallErrorView_) return std::nullopt;
  return smallErrorView_->errorDescription()->text();
}

void UIErrorTableViewCell::showError() {
  if (!smallErrorView_) return;
  auto content = contentView();
  setClipsToBounds(true);
  content->setClipsToBounds(true);
  auto container = customContainerView_->frame();
  double stripHeight = smallErrorView_->frame().height();
  customContainerView_->setCenter({container.midX(), stripHeight + container.height() / 2});
  auto strip = smallErrorView_->frame();
  smallErrorView_->setFrame(platform::Rect(strip.x(), strip.y(), content->frame().width(), strip.height()));
  content->addSubview(smallErrorView_);
}

void UIErrorTableViewCell::hideError() {
  auto container = customContainerView_->frame();
  customContainerView_->setCenter({container.midX(), container.height() / 2});
  if (smallErrorView_) smallErrorView_->removeFromSuperview();
}

bool UIErrorTableViewCell::isShowingError() { return smallErrorView_ && smallErrorView_->superview() != nullptr; }

double UIErrorTableViewCell::cellHeight() {
  return isShowingError() ? cellHeight_ + smallErrorView_->frame().height() : cellHeight_;
}

void UIErrorTableViewCell::setFrame(const platform::Rect& frame) {
  View::setFrame(frame);
  frameChanged();
}

void UIErrorTableViewCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  frameChanged();
}

void UIErrorTableViewCell::frameChanged() {
  auto content = contentView();
  if (isShowingError()) {
    setBackgroundColor(errorBackgroundColor_);
    double stripHeight = smallErrorView_->frame().height();
    customContainerView_->setFrame(
        platform::Rect(0, stripHeight, content->frame().width(), frame().height() - stripHeight));
  } else {
    setBackgroundColor(nonErrorBackgroundColor_);
    customContainerView_->setFrame(platform::Rect(0, 0, content->frame().width(), content->frame().height()));
  }
  auto container = customContainerView_->frame();
  disclosureImageView_->setCenter(
      {container.width() - disclosureImageView_->frame().width() - disclosureXOffset_, container.height() / 2});
}

void UIErrorTableViewCell::setMustRoundTop(bool round) {
  if (!smallErrorView_ || smallErrorView_->mustRoundTop() == round) return;
  smallErrorView_->setMustRoundTop(round);
  smallErrorView_->setNeedsDisplay();
}

void UIErrorTableViewCell::setDisclosureViewHidden(bool hidden) {
  if (hidden) {
    disclosureImageView_->removeFromSuperview();
    return;
  }
  auto container = customContainerView_->frame();
  disclosureImageView_->setCenter(
      {container.width() - disclosureImageView_->frame().width() - 10, container.height() / 2});
  customContainerView_->addSubview(disclosureImageView_);
}

bool UIErrorTableViewCell::isCustomDisclosureBeingShown() { return disclosureImageView_->superview() != nullptr; }
