#include "Vendaro/LegacyUI/GenericErrorView.h"

#include <algorithm>

#include "UI/Text/TextMeasurement.h"
#include "VDUI/Extensions/VDColorExtensions.h"
#include "VDUI/Extensions/VDFontExtensions.h"

platform::Ref<GenericErrorView> GenericErrorView::create(const platform::Rect& frame) {
  auto view = std::make_shared<GenericErrorView>();
  view->setFrame(frame);
  view->build(frame);
  return view;
}

void GenericErrorView::build(const platform::Rect& frame) {
  double w = frame.width(), h = frame.height();
  minimumHeight_ = 40;
  backgroundImageView_ = std::make_shared<platform::ImageView>();
  backgroundImageView_->setFrame(platform::Rect(-1, -8, w + 1, h + 8));
  backgroundImageView_->setAutoresizingMask(platform::Autoresizing::kFlexibleSize);
  backgroundImageView_->setContentMode(platform::ContentMode::ScaleToFill);
  addSubview(backgroundImageView_);
  errorLabel_ = std::make_shared<platform::Label>();
  errorLabel_->setFrame(platform::Rect(12, 0, w - 24, h));
  errorLabel_->setNumberOfLines(0);
  errorLabel_->setAutoresizingMask(platform::Autoresizing::kFlexibleHeight);
  errorLabel_->setBackgroundColor(platform::Color::clear());
  addSubview(errorLabel_);
}

void GenericErrorView::setErrorMessageAndMessageType(const std::string& message, unsigned type) {
  std::optional<std::string> imageName;
  if (type == kGenericErrorMessageTypeError) {
    imageName = "ErrorBackground";
    errorLabel_->setTextColor(vd_errorCellColor());
    errorLabel_->setFont(platform::Font::system(13));
    errorLabel_->setText(message);
  } else if (type == kGenericErrorMessageTypeWarning) {
    imageName = "WarningBackground";
    errorLabel_->setTextColor(vd_warningCellColor());
    errorLabel_->setAttributedText(
        vd_legacyMarkupText(message, platform::Font::system(12), vd_boldSystemFontOfSize(12)));
  }
  // A stretchable image keeps its top 20 points; the record keeps only the name.
  if (imageName) {
    backgroundImageView_->setImageName(*imageName);
  } else {
    backgroundImageView_->setImage(std::nullopt);
  }
  double fitted = errorLabel_->sizeThatFits({errorLabel_->frame().width(), platform::kUnlimited}).height;
  double height = std::max(fitted + 16, minimumHeight_);
  auto box = frame();
  setFrame(platform::Rect(box.x(), box.y(), box.width(), height));
  auto label = errorLabel_->frame();
  errorLabel_->setFrame(platform::Rect(label.x(), (height - fitted) / 2, label.width(), fitted));
}

void GenericErrorView::setErrorXOffset(double offset) {
  auto label = errorLabel_->frame();
  errorLabel_->setFrame(platform::Rect(offset, 0, frame().width() - 2 * offset, label.height()));
}

void GenericErrorView::setIsRounded(bool rounded) {
  backgroundImageView_->setCornerRadius(rounded ? 12 : 0);
  backgroundImageView_->setClipsToBounds(rounded);
}

platform::AttributedText vd_legacyMarkupText(const std::string& text, const platform::Font& defaultFont,
                                             const platform::Font& boldFont) {
  static const std::string kOpen = "<bold>";
  static const std::string kClose = "</bold>";
  platform::AttributedText runs;
  auto add = [&](std::string part, const platform::Font& font) {
    if (part.empty()) return;
    if (!runs.empty() && runs.back().font == font) {
      runs.back().text += part;
    } else {
      runs.emplace_back(std::move(part), font);
    }
  };
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find(kOpen, pos);
    if (open == std::string::npos) break;
    size_t close = text.find(kClose, open + kOpen.size());
    if (close == std::string::npos) break;
    add(text.substr(pos, open - pos), defaultFont);
    add(text.substr(open + kOpen.size(), close - open - kOpen.size()), boldFont);
    pos = close + kClose.size();
  }
  add(text.substr(pos), defaultFont);
  return runs;
}
