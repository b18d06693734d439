#include "Vendaro/LegacyUI/GenericWarningView.h"

#include <algorithm>

#include "Foundation/Url/Url.h"
#include "UI/Application/Application.h"
#include "UI/Text/TextMeasurement.h"
#include "VDUI/Html/VDHtml.h"

namespace {

bool isLiveLink(const std::string& link) {
  auto url = platform::Url::parse(link);
  if (!url) return false;
  std::string scheme = url->scheme();
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https" || scheme == "kelto";
}

std::string replaceLineFeeds(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "<br>";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void GenericWarningMessageView::setAttributedText(platform::AttributedText text) {
  attributedText_ = std::move(text);
  setText(platform::plainText(attributedText_));
}

void GenericWarningMessageView::setPlainText(std::string text) {
  attributedText_.clear();
  setText(std::move(text));
}

platform::Size GenericWarningMessageView::sizeThatFits(const platform::Size& fitting) const {
  if (!attributedText_.empty()) return platform::measureText(attributedText_, font(), fitting.width);
  return platform::measureText(text(), font(), fitting.width);
}

bool GenericWarningMessageView::simulateTapOnLink(const std::string& url) {
  if (!isInteractiveInHierarchy()) return false;
  bool found = std::any_of(attributedText_.begin(), attributedText_.end(),
                           [&](const platform::TextRun& run) { return run.link && *run.link == url; });
  if (!found) return false;
  if (shouldInteractWithURL && !shouldInteractWithURL(url)) return false;
  platform::Application::shared()->openURL(url);
  return true;
}

platform::Ref<GenericWarningView> GenericWarningView::create(const platform::Rect& frame) {
  auto view = std::make_shared<GenericWarningView>();
  view->setFrame(frame);
  view->build(frame);
  return view;
}

void GenericWarningView::build(const platform::Rect& frame) {
  double w = frame.width();
  warningIcon_ = std::make_shared<platform::ImageView>();
  warningIcon_->setBackgroundColor(platform::Color::clear());
  addSubview(warningIcon_);

  separatorView_ = std::make_shared<platform::View>(platform::Rect(14, 0, w - 14, 1));
  separatorView_->setBackgroundColor(platform::Color::lightGray().withAlpha(0.4));
  separatorView_->setHidden(true);
  addSubview(separatorView_);

  warningMessage_ = std::make_shared<GenericWarningMessageView>();
  warningMessage_->setFrame(platform::Rect(5, 10, w - 15, 60));
  warningMessage_->setFont(platform::Font::system(13));
  warningMessage_->setBackgroundColor(platform::Color::clear());
  warningMessage_->setHidden(true);
  warningMessage_->setEditable(false);
  warningMessage_->setSelectable(true);
  warningMessage_->setUserInteractionEnabled(true);
  warningMessage_->setTextContainerInset({0, 0, 0, 0});
  platform::Weak<GenericWarningView> weak = platform::retained<GenericWarningView>(this);
  warningMessage_->shouldInteractWithURL = [weak](const std::string& url) {
    auto self = weak.lock();
    return self && self->textViewShouldInteractWithURL(url);
  };

  warningTitle_ = std::make_shared<platform::Label>();
  warningTitle_->setFrame(platform::Rect(5, 10, w - 15, 17));
  warningTitle_->setFont(platform::Font::system(13));
  warningTitle_->setHidden(true);
  warningTitle_->setBackgroundColor(platform::Color::clear());
  warningTitle_->setNumberOfLines(0);
  addSubview(warningTitle_);

  button_ = std::make_shared<platform::Button>();
  button_->setHidden(true);
  button_->setTitleFont(platform::Font::system(15));
  button_->setTitleColor(platform::Color::lightGray());
  button_->addAction(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
    if (auto self = weak.lock()) self->buttonTapped();
  });
  addSubview(button_);

  addSubview(warningMessage_);
}

void GenericWarningView::setWarningFont(const platform::Font& font) { warningMessage_->setFont(font); }

void GenericWarningView::setBackgroundColorAndMessageTextColor(const platform::Color& background,
                                                               const platform::Color& textColor) {
  setBackgroundColor(background);
  warningMessage_->setTextColor(textColor);
  messageTextColor_ = textColor;
}

std::optional<platform::AttributedText> GenericWarningView::attributedStringFromHtml(
    const std::string& html, const std::optional<platform::Font>& font, const std::optional<platform::Color>& color,
    platform::Error& error) {
  auto converted = VDHtml::attributedStringWithHtmlAttributes(html, VDHtmlAttributes{font, color, std::nullopt});
  if (!converted) {
    error = converted.error();
    return std::nullopt;
  }
  platform::AttributedText runs = std::move(*converted);
  for (auto& run : runs) {
    if (font) run.font = font;
    if (color) run.color = color;
    if (run.link && !isLiveLink(*run.link)) run.link.reset();
  }
  return runs;
}

double GenericWarningView::fitTitleHeight(double width) const {
  double fitted = warningTitle_->sizeThatFits({width, 40}).height;
  return std::min(fitted, 40.0);
}

void GenericWarningView::setBoxHeight(double height) {
  auto box = frame();
  setFrame(platform::Rect(box.x(), box.y(), box.width(), height));
}

void GenericWarningView::setWarningTextAndWarningIcon(const std::string& text,
                                                      const std::optional<platform::Image>& icon) {
  std::string html = replaceLineFeeds(text);
  platform::Error error;
  bool failed = false;
  auto converted = attributedStringFromHtml(html, warningMessage_->font(), messageTextColor_, error);
  if (!converted) failed = true;
  if (failed) {
    warningMessage_->setPlainText(html);
  } else {
    warningMessage_->setAttributedText(std::move(*converted));
  }
  warningMessage_->setHidden(false);
  if (icon) {
    warningIcon_->setImage(icon);
    warningIcon_->setFrame(platform::Rect(10, 10, icon->width, icon->height));
  }
  double w = frame().width();
  double r = iconRight();
  double columnWidth = w - r - 15;
  double fitted = warningMessage_->sizeThatFits({columnWidth, platform::kUnlimited}).height;
  if (warningTitle_->isHidden()) {
    warningMessage_->setFrame(platform::Rect(r + 5, 10, columnWidth, fitted));
  } else {
    auto title = warningTitle_->frame();
    warningMessage_->setFrame(platform::Rect(r + 5, title.y() + title.height() + 5, columnWidth, fitted));
    warningTitle_->setFrame(platform::Rect(r + 5, 10, columnWidth, fitTitleHeight(columnWidth)));
  }
  setBoxHeight(warningMessage_->frame().maxY() + 10);
  if (icon) warningIcon_->setFrame(platform::Rect(10, 10, icon->width, icon->height));
}

void GenericWarningView::addWarningTitleWithFontAndTextColor(const std::string& title, const platform::Font& font,
                                                             const platform::Color& color) {
  warningTitle_->setText(title);
  warningTitle_->setFont(font);
  warningTitle_->setTextColor(color);
  warningTitle_->setHidden(false);
  double r = iconRight();
  double columnWidth = frame().width() - r - 15;
  warningTitle_->setFrame(platform::Rect(r + 5, 10, columnWidth, fitTitleHeight(columnWidth)));
  double titleBottom = warningTitle_->frame().maxY();
  if (!warningMessage_->isHidden()) {
    auto message = warningMessage_->frame();
    warningMessage_->setFrame(platform::Rect(message.x(), titleBottom + 5, message.width(), message.height()));
    setBoxHeight(warningMessage_->frame().maxY() + 10);
  } else {
    setBoxHeight(titleBottom + 10);
  }
  if (auto image = warningIcon_->image()) warningIcon_->setFrame(platform::Rect(10, 10, image->width, image->height));
}

void GenericWarningView::showButtonWithTitle(const std::string& title) {
  button_->setTitle(title);
  setUpButtonVisibility();
}

void GenericWarningView::showButtonWithImage(const std::string& imageName) {
  button_->setImageName(imageName);
  setUpButtonVisibility();
}

void GenericWarningView::setUpButtonVisibility() {
  button_->setHidden(false);
  double w = frame().width();
  double r = iconRight();
  double columnWidth = w - r - 40;
  double fitted = warningMessage_->sizeThatFits({columnWidth, platform::kUnlimited}).height;
  warningMessage_->setFrame(platform::Rect(r + 5, 10, columnWidth, fitted));
  button_->setFrame(platform::Rect(w - 30, 10, 20, 20));
  platform::Weak<GenericWarningView> weak = platform::retained<GenericWarningView>(this);
  tapGesture_ = std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
    if (auto self = weak.lock()) self->buttonTapped();
  });
  tapGesture_->attachTo(platform::retained<platform::View>(this));
  setBoxHeight(warningMessage_->frame().maxY() + 10);
}

void GenericWarningView::hideButton(bool hide) {
  button_->setHidden(hide);
  if (!gestureRecognizers().empty()) removeGestureRecognizer(gestureRecognizers().front().get());
}

void GenericWarningView::setComponentsCentered() {
  double h = frame().height();
  auto icon = warningIcon_->frame();
  warningIcon_->setFrame(platform::Rect(10, h / 2 - icon.height() / 2, icon.width(), icon.height()));
  auto message = warningMessage_->frame();
  auto newIcon = warningIcon_->frame();
  warningMessage_->setFrame(
      platform::Rect(newIcon.maxX() + 5, h / 2 - message.height() / 2, message.width(), message.height()));
}

void GenericWarningView::buttonTapped() {
  if (auto d = delegate()) d->warningViewButtonTapped(*this);
}
